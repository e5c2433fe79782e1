/*
 * Adds a fixed turn to the current rotation; 120 frames make a full circle.
 */
#include "toolkit/scaling/Rotate.h"

#include "platform/engine/Transform.h"

void Rotate::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler({0, 0, kDegreesPerFrame}));
}
