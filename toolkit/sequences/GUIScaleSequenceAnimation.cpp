/*
 * Supplies the origin scale and the disable rule; Awake must run before the base Begin, which
 * applies originScale.
 */
#include "toolkit/sequences/GUIScaleSequenceAnimation.h"

#include "platform/engine/GameObject.h"

using namespace engine;

void GUIScaleSequenceAnimation::Awake() {
    if (!selfWatch_.Check(self)) self = transform();
    originScale = self->localScale();
}

void GUIScaleSequenceAnimation::OnDisable() {
    if (!CanTween()) return;
    sq.Pause();
}
