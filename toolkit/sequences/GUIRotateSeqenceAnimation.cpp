/*
 * Builds and kills rotation sequences for this component and, through the two static helpers, for
 * GUIObjectRotateSeqenceAnimation. Play stores the result of BuildRotateSequence in sq and then
 * adds the loops; OnDisable hands sq to KillRotateSequence. Callbacks keep the target's id and
 * look the transform up again when they run.
 */
#include "toolkit/sequences/GUIRotateSeqenceAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

TweenHandle RotateTween(Transform* t, const GUIRotate& frame) {
    return tw::DORotate(t, frame.rotateValue, frame.duration, frame.rotateMode);
}

// The loop climbs from the parent and puts each ancestor on the left, so a parent P under a root G
// gives G * P. With the inverse of that as local rotation, the world rotation G * P * (G * P)^-1
// is the identity. Without a parent the local rotation itself becomes the identity.
void SetWorldRotationZero(Transform* t) {
    Quaternion parentWorld = Quaternion::identity();
    for (Transform* p = t->parent(); p; p = p->parent())
        parentWorld = p->localRotation() * parentWorld;
    t->SetLocalRotation(parentWorld.Inverse());
}

}  // namespace

void GUIRotateSeqenceAnimation::Start() {
    self = transform();
    if (PlayOnStart && !PlayOnEnable) SchedulePlay();
}

void GUIRotateSeqenceAnimation::OnEnable() {
    if (!PlayOnEnable) return;
    if (!selfWatch_.Check(self)) self = transform();
    SchedulePlay();
}

void GUIRotateSeqenceAnimation::Play() {
    if (!selfWatch_.Check(self)) return;
    sq = BuildRotateSequence(self, allSequence, finishToCompleteRotate, completeSequence);
    AddLoops(LoopType::Restart);
}

void GUIRotateSeqenceAnimation::OnDisable() {
    if (!CanTween()) return;
    KillRotateSequence(sq, selfWatch_.Check(self) ? self : nullptr, startFromZero);
}

SequenceHandle GUIRotateSeqenceAnimation::BuildRotateSequence(Transform* target,
                                                              const std::vector<GUIRotate>& frames,
                                                              bool finishToCompleteRotate,
                                                              const GUIRotate& completeSequence) {
    const ObjectId id = target->gameObject()->id();
    SequenceHandle sequence = tw::Sequence(id);
    for (const GUIRotate& frame : frames) {
        TweenHandle turn = RotateTween(target, frame);
        ApplyFrameEase(turn, frame.useEase, frame.ease, frame.curve);
        sequence.Append(turn);
    }
    if (finishToCompleteRotate) {
        // A copy, since the caller's completeSequence may no longer exist when the callback runs.
        const GUIRotate end = completeSequence;
        sequence.OnComplete([id, end] {
            Transform* t = Resolve(id);
            if (!t) return;
            TweenHandle turn = RotateTween(t, end);
            ApplyFrameEase(turn, end.useEase, end.ease, end.curve);
        });
    }
    return sequence;
}

void GUIRotateSeqenceAnimation::KillRotateSequence(SequenceHandle& sequence, Transform* target,
                                                   bool startFromZero) {
    // The reset is hooked on before Kill, which triggers it. Without the flag or a target, the
    // rotation stays where the kill stopped it.
    if (startFromZero && target) {
        const ObjectId id = target->gameObject()->id();
        sequence.OnKill([id] {
            if (Transform* t = Resolve(id)) SetWorldRotationZero(t);
        });
    }
    sequence.Kill(false);
}
