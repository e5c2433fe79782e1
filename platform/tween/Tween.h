#pragma once
// One tween as the manager runs it: either a property tween (a Tweener over
// a duration) or a sequence, a timeline of nested tweens and callbacks. Both
// carry a delay, loops, an ease, a speed and their callbacks. Game code never
// holds a Tween: the TweenManager owns every tween, a sequence owns the tweens
// nested in it, and handles (TweenHandle) refer to them by id.
//
// Playback is position based: a tween moves from its current position to a
// new one loop by loop, rendering each loop it passes through, so callbacks
// on a sequence's timeline fire once each, in time order, even when one frame
// spans several steps or loops. An incremental sequence shifts each nested
// tween by that tween's own change per loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ObjectId.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweener.h"

namespace engine {

class TweenManager;

class Tween {
  public:
    using Callback = std::function<void()>;
    enum class Kind { Property, Sequence };
    // Which callbacks a move fires: all of them while playing, only the
    // completion callbacks when completing at once, none while rewinding.
    enum class Fire { All, CompletionOnly, None };

    Tween(TweenManager& manager, uint64_t id, Kind kind);
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    uint64_t id() const { return id_; }
    Kind kind() const { return kind_; }
    bool isSequence() const { return kind_ == Kind::Sequence; }
    Tween* parent() const { return parent_; }
    Tween& Root();

    // --- settings ------------------------------------------------------------
    ObjectId target;  // null: bound to nothing
    std::unique_ptr<Tweener> tweener;
    Ease ease = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve;  // when set, used instead of `ease`
    float delay = 0;
    float duration = 0;  // one loop
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    float speed = 1;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool playing = true;
    Callback onComplete, onKill, onUpdate, onStepComplete;

    // --- state -----------------------------------------------------------------
    bool killed = false;
    bool complete() const { return complete_; }
    bool started() const { return startedUp_; }
    bool delayDone() const { return delayElapsed_ >= delay; }
    // Position within the loops (the delay not counted).
    double Position() const { return loopIndex_ * static_cast<double>(duration) + local_; }
    int completedLoops() const { return complete_ ? EffectiveLoops() : loopIndex_; }
    // Every loop: infinity when endless.
    double Total() const;
    int EffectiveLoops() const;  // -1 endless (only roots); nested endless tweens play once
    bool Dead() const;           // this tween or one that holds it was killed

    // --- sequence timeline ---------------------------------------------------------
    // Each returns false (and leaves the timeline alone) when the child cannot be nested.
    bool Insert(double at, std::unique_ptr<Tween> child);
    void InsertCallback(double at, Callback callback);
    void AppendInterval(float interval);
    void PrependInterval(float interval);
    double lastInsertTime() const { return lastInsert_; }
    // Every tween nested below this one, depth first.
    void ForEachNested(const std::function<void(Tween&)>& visit);

    // --- playback ----------------------------------------------------------------------
    // One frame of `dt` seconds (already scaled by time scale and speed).
    void Update(float dt);
    // Jumps to the end of the last loop, firing only completion callbacks.
    // Endless tweens cannot complete.
    void CompleteNow();
    // Back to the start of the first loop and its delay, silently.
    void Rewind();

  private:
    struct Entry {
        double start = 0;
        std::unique_ptr<Tween> tween;  // or a callback
        Callback callback;
    };

    void MoveTo(double goal, Fire fire);
    void MoveBack(double goal);
    void RenderLoop(int loop, double fromLocal, double toLocal, bool includeStart, Fire fire);
    void RenderContent(double from, double to, bool includeStart, int increments, Fire fire);
    void Sweep(double from, double to, bool includeStart, int increments, Fire fire);
    void SweepForward(double from, double to, bool includeStart, int increments, Fire fire);
    void SweepBackward(double from, double to, Fire fire);
    double EasedTime(double time) const;
    float EasedProgress(float progress) const;
    bool Call(const Callback& callback);  // false when the call killed this tween
    void AddEntry(Entry entry);
    void RecomputeDuration();

    TweenManager& manager_;
    uint64_t id_;
    Kind kind_;
    Tween* parent_ = nullptr;
    std::vector<Entry> entries_;
    double lastInsert_ = 0;
    double timelineEnd_ = 0;  // end of the last tween, callback or interval

    float delayElapsed_ = 0;
    int loopIndex_ = 0;
    double local_ = 0;
    double displayTime_ = 0;  // the content time last rendered
    bool startedUp_ = false;
    bool fresh_ = true;  // the current loop has not been rendered yet
    bool complete_ = false;
    int inheritedIncrements_ = 0;  // whole changes added by an incremental parent
};

}  // namespace engine
