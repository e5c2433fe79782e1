/*
 * Plays and kills its sequence through the static helpers of GUIRotateSeqenceAnimation. An unset
 * target is not replaced by the component's own transform: Play then returns without building
 * anything.
 */
#include "toolkit/sequences/GUIObjectRotateSeqenceAnimation.h"

#include "toolkit/sequences/GUIRotateSeqenceAnimation.h"

void GUIObjectRotateSeqenceAnimation::Start() {
    selfWatch_.Check(self);  // remember the wired target while it is known to be alive
    // With both flags false nothing is scheduled here, and Play has to be called from outside.
    if (PlayOnStart && !PlayOnEnable) SchedulePlay();
}

void GUIObjectRotateSeqenceAnimation::OnEnable() {
    selfWatch_.Check(self);
    if (PlayOnEnable) SchedulePlay();
}

void GUIObjectRotateSeqenceAnimation::Play() {
    if (!selfWatch_.Check(self)) return;
    sq = GUIRotateSeqenceAnimation::BuildRotateSequence(self, allSequence, finishToCompleteRotate,
                                                        completeSequence);
    AddLoops(engine::LoopType::Restart);
}

void GUIObjectRotateSeqenceAnimation::OnDisable() {
    if (!CanTween()) return;
    // A dead target goes in as nullptr: the sequence is still killed, but the reset of the
    // rotation is left out.
    GUIRotateSeqenceAnimation::KillRotateSequence(sq, selfWatch_.Check(self) ? self : nullptr,
                                                  startFromZero);
}
