/*
 * Records the target's origin scale once and leaves the start rule and the building of the
 * sequence to GUIScaleSequenceBase.
 */
#include "toolkit/sequences/GUIObjectScaleSequenceAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void GUIObjectScaleSequenceAnimation::Awake() {
    TakeOrigin();
}

// A target wired after creation gives its scale at the first start instead.
void GUIObjectScaleSequenceAnimation::TakeOrigin() {
    // Once taken, the origin stays: at a later start the scale may already be one that the tweens
    // have left behind.
    if (originTaken_ || !selfWatch_.Check(self)) return;
    originScale = startFromZero ? Vector3::zero() : self->localScale();
    originTaken_ = true;
}

void GUIObjectScaleSequenceAnimation::Begin() {
    // Must precede the base Begin, which writes originScale to the target.
    TakeOrigin();
    GUIScaleSequenceBase::Begin();
}

void GUIObjectScaleSequenceAnimation::OnDisable() {
    if (!CanTween()) return;
    sq.Kill(true);
    if (finishToCompleteRotate && selfWatch_.Check(self))
        self->SetLocalScale(completeSequence.endValue);
}
