/*
 * Turns held buttons into forces and pushes a straying body back towards a box. The button methods
 * just set flags that Update reads, so a push lasts from press to release. The wall measures its
 * box once, in Start, and then tests one character against it in Update.
 */
#include "prototypes/leftovers/Movers.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace leftovers {

void goLeftRight::Update() {
    auto* body = GetComponent<engine::Rigidbody>();
    // With both buttons held the flags are equal and cancel out, the same as with none.
    if (!body || moveLeft == moveRight) return;
    body->AddForce((moveLeft ? engine::Vector3::left() : engine::Vector3::right()) * forwardSpeed);
}

void goUpDown::Update() {
    if (moveUp == moveDown) return;
    const float push = moveUp ? forwardSpeed : -forwardSpeed;
    if (auto* body2D = GetComponent<engine::Rigidbody2D>()) {
        body2D->AddForce({0, push});
    } else if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddForce({0, push, 0});
    }
}

void WallScript::Start() {
    bbox = engine::Bounds();
    for (engine::Transform* child : transform()->children()) {
        if (auto* c = child->gameObject()->GetComponent<engine::Collider>())
            bbox.Encapsulate(c->bounds());
    }
}

void WallScript::Update() {
    engine::GameObject* character = world().Get(Character);
    if (!character) return;
    const engine::Vector3 p = character->transform()->position();
    if (bbox.Contains(p)) return;
    const float s = character->transform()->localScale().x;
    const engine::Vector3 d = p - bbox.center - engine::Vector3{s, s, s} * 0.5f;
    if (std::fabs(d.x) <= bbox.extents.x && std::fabs(d.z) <= bbox.extents.z) return;
    auto* body = character->GetComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vector3 inward = (bbox.center - p).normalized();
    // Speed scales the impulse: at NudgeFactor 0.8 and speed 5 it is 4, and a body at rest gets
    // none.
    body->AddForce(inward * NudgeFactor * body->velocity().magnitude(), engine::ForceMode::Impulse);
}

}  // namespace leftovers
