#include "toolkit/sequences/GUIObjectAnchorMoveSequenceAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void GUIObjectAnchorMoveSequenceAnimation::Start() {
    selfWatch_.Check(self);  // remember the wired target while it is known to be alive
    if (!PlayOnEnable) SchedulePlay();
}

void GUIObjectAnchorMoveSequenceAnimation::OnEnable() {
    selfWatch_.Check(self);
    if (PlayOnEnable) SchedulePlay();
}

void GUIObjectAnchorMoveSequenceAnimation::Play() {
    if (!selfWatch_.Check(self)) return;
    sq = tw::Sequence(self->gameObject()->id());
    for (const GUIAnchorMove& frame : allSequence) {
        TweenHandle move = tw::DOAnchorPos(self, frame.endValue, frame.duration, false);
        ApplyFrameEase(move, frame.useEase, frame.ease, frame.curve);
        sq.Append(move);
    }
    AddLoops(loopType);
}

void GUIObjectAnchorMoveSequenceAnimation::OnDisable() {
    if (!CanTween()) return;
    // Completing the sequence moves the rectangle to its last key frame, so
    // the completion position is set after the kill, where it stays.
    sq.Kill(true);
    if (setToCompletePosition && selfWatch_.Check(self))
        self->SetAnchoredPosition(completePosition);
}
