/*
 * Turns the key frames into one sequence of anchored-position tweens. Start or OnEnable, depending
 * on PlayOnEnable, fills in an unset target and schedules Play, which builds the sequence;
 * OnDisable kills it with completion. The callbacks hold the target's id and copies of the end
 * values instead of pointers, so a target that is gone when they run is skipped.
 */
#include "toolkit/sequences/GUIAnchorMoveSequenceAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void GUIAnchorMoveSequenceAnimation::Start() {
    if (!selfWatch_.Check(self)) self = transform();
    if (!PlayOnEnable) SchedulePlay();
}

void GUIAnchorMoveSequenceAnimation::OnEnable() {
    if (!PlayOnEnable) return;
    if (!selfWatch_.Check(self)) self = transform();
    SchedulePlay();
}

void GUIAnchorMoveSequenceAnimation::Play() {
    // Checked again because `delay` may have passed since the scheduling and the target may have
    // been destroyed in between.
    if (!selfWatch_.Check(self)) return;
    const ObjectId target = self->gameObject()->id();
    sq = tw::Sequence(target);
    for (const GUIAnchorMove& frame : allSequence) {
        TweenHandle move = tw::DOAnchorPos(self, frame.endValue, frame.duration, false);
        ApplyFrameEase(move, frame.useEase, frame.ease, frame.curve);
        sq.Append(move);
    }
    if (setToCompletePosition) {
        const Vector2 end = completePosition;
        const float duration = completeDuration;
        // This tween starts from the completion callback and is not appended to sq, so it is not
        // among the tweens that the loops repeat.
        sq.OnComplete([target, end, duration] {
            if (Transform* t = Resolve(target)) tw::DOAnchorPos(t, end, duration, false);
        });
    }
    AddLoops(loopType);
}

void GUIAnchorMoveSequenceAnimation::OnDisable() {
    if (!CanTween()) return;
    if (setToCompletePosition && selfWatch_.Check(self)) {
        const ObjectId target = self->gameObject()->id();
        const Vector2 end = completePosition;
        // Has to be registered before Kill, because the kill is what runs it.
        sq.OnKill([target, end] {
            if (Transform* t = Resolve(target)) t->SetAnchoredPosition(end);
        });
    }
    sq.Kill(true);
}
