#include "toolkit/scaling/RotatingStars.h"

#include "platform/engine/Transform.h"

void RotatingStars::Update() {
    engine::Transform* t = transform();
    // World rotation of the parent chain; a turn about the world axis is
    // parent^-1 * turn * parent applied before the local rotation.
    engine::Quaternion parentWorld = engine::Quaternion::identity();
    for (engine::Transform* p = t->parent(); p; p = p->parent())
        parentWorld = p->localRotation() * parentWorld;
    const engine::Quaternion turn = engine::Quaternion::Euler({0, 0, rotation});
    t->SetLocalRotation(parentWorld.Inverse() * turn * parentWorld * t->localRotation());
}
