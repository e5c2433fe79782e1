#pragma once
// A value that refers to a tween by id. Safe to keep after the tween is gone:
// every call on a handle whose tween was killed, completed and dropped, or
// never made does nothing, and IsActive() is false. Settings chain:
//   tw::DOScale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Timing settings (delay, loops, speed) are fixed once a tween sits in a
// sequence; its callbacks and ease may still change.
#include <cstdint>
#include <functional>

#include "platform/engine/ObjectId.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace engine {

class Tween;

class TweenHandle {
  public:
    using Callback = std::function<void()>;

    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    bool IsNull() const { return id_ == 0; }

    // --- state ----------------------------------------------------------------
    bool IsActive() const;
    // Active, not paused and not yet complete (a tween in its delay plays).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, the delay not counted; with includeLoops false only the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or every loop (infinity when endless).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // --- settings ---------------------------------------------------------------
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const AnimationCurve& curve);
    TweenHandle& SetDelay(float seconds);
    // count -1 loops forever; 0 counts as 1.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: the tween runs on real time, unaffected by the time scale.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    TweenHandle& SetSpeed(float timeScale);
    // false: the tween stays after completing (paused at its end) until killed.
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetTarget(ObjectId target);

    // --- callbacks (each replaces the one set before) -------------------------------
    TweenHandle& OnComplete(Callback callback);
    TweenHandle& OnKill(Callback callback);
    TweenHandle& OnUpdate(Callback callback);
    TweenHandle& OnStepComplete(Callback callback);

    // --- control (ignored for a tween inside a sequence) ------------------------------
    void Pause();
    void Play();
    void Restart();
    // Jumps to the end and fires the completion callback (endless tweens cannot complete).
    void Complete();
    // With `complete`, first as Complete(); then the kill callback.
    void Kill(bool complete = false);

  protected:
    Tween* Resolve() const;
    // Resolve() when the tween's timing may still change.
    Tween* ResolveUnnested(const char* what) const;

    uint64_t id_ = 0;
};

}  // namespace engine
