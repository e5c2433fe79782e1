#pragma once
// A handle to a sequence: a timeline of nested tweens, intervals and
// callbacks. Append puts a tween after everything so far, Join runs it
// alongside the last thing added, Insert places it at a time. A nested tween
// must be new (not yet moved) and not already in a sequence; it is then
// driven by the sequence and killed with it. The sequence's own settings
// (loops, ease, speed, callbacks) apply to the whole timeline.
#include "platform/tween/TweenHandle.h"

namespace engine {

class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(uint64_t id) : TweenHandle(id) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float atPosition, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(Callback callback);
    SequenceHandle& InsertCallback(float atPosition, Callback callback);

    // The settings of TweenHandle, chaining as a sequence.
    SequenceHandle& SetEase(Ease ease) { return Chain(TweenHandle::SetEase(ease)); }
    SequenceHandle& SetEase(const AnimationCurve& c) { return Chain(TweenHandle::SetEase(c)); }
    SequenceHandle& SetDelay(float s) { return Chain(TweenHandle::SetDelay(s)); }
    SequenceHandle& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Chain(TweenHandle::SetLoops(count, type));
    }
    SequenceHandle& SetUpdate(bool ignore) { return Chain(TweenHandle::SetUpdate(ignore)); }
    SequenceHandle& SetSpeed(float scale) { return Chain(TweenHandle::SetSpeed(scale)); }
    SequenceHandle& SetAutoKill(bool on) { return Chain(TweenHandle::SetAutoKill(on)); }
    SequenceHandle& SetTarget(ObjectId target) { return Chain(TweenHandle::SetTarget(target)); }
    SequenceHandle& OnComplete(Callback c) { return Chain(TweenHandle::OnComplete(std::move(c))); }
    SequenceHandle& OnKill(Callback c) { return Chain(TweenHandle::OnKill(std::move(c))); }
    SequenceHandle& OnUpdate(Callback c) { return Chain(TweenHandle::OnUpdate(std::move(c))); }
    SequenceHandle& OnStepComplete(Callback c) {
        return Chain(TweenHandle::OnStepComplete(std::move(c)));
    }

  private:
    SequenceHandle& Chain(TweenHandle&) { return *this; }
    Tween* ResolveSequence() const;
};

}  // namespace engine
