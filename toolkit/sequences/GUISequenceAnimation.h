#pragma once
// Shared shape of the tween sequence components: a list of key frames
// becomes one sequence on the target, started by a timed call of "Play"
// `delay` seconds after the start rule fires, optionally looping with a pause
// of `interval` seconds at the end of each pass. The sequence is bound to the
// target's object, so it dies with it.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "toolkit/sequences/TargetWatch.h"

class GUISequenceAnimation : public engine::Component {
  public:
    float delay = 0.0f;
    // true: start each time the object is enabled; false: once before the first frame.
    bool PlayOnEnable = false;
    bool isLoop = false;
    float interval = 0.0f;
    int loops = -1;  // as the tween library counts them; -1 endless

    // Builds a new sequence in `sq` (a previous one is left as it is) and starts it.
    virtual void Play() = 0;
    // Kills the sequence with completion; stopAction runs when the kill happens.
    void Stop(std::function<void()> stopAction);

    const engine::SequenceHandle& currentSequence() const { return sq; }

  protected:
    void SchedulePlay();
    // With isLoop: a pause of `interval` and the loop count, in `type`.
    void AddLoops(engine::LoopType type);
    // False while the world is being taken down (nothing left to tween).
    bool CanTween() const;

    // A frame's own ease when useEase, else its curve (a curve without keys
    // keeps the default ease, so the frame still moves).
    static void ApplyFrameEase(engine::TweenHandle& tween, bool useEase, engine::Ease ease,
                               const engine::AnimationCurve& curve);
    // The transform of a live object, for callbacks that run later; nullptr when gone.
    static engine::Transform* Resolve(engine::ObjectId id);

    engine::SequenceHandle sq;
    // Checks `self` before each use: a destroyed target reads as unset.
    TargetWatch selfWatch_;
};
