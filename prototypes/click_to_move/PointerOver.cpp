/*
 * Finds what lies under the pointer and turns it into enter and leave events. Every PointerTarget
 * casts its own ray on each update and compares the result with the last one.
 */
#include "prototypes/click_to_move/PointerOver.h"

#include "platform/engine/GameObject.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/view3d/Camera.h"

namespace click_to_move {

std::optional<engine::RaycastHit> PointerHit(float maxDistance) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector2 pointer = engine::InputMap::Current().mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, &hit, maxDistance)) return std::nullopt;
    return hit;
}

void PointerTarget::Update() {
    const std::optional<engine::RaycastHit> hit = PointerHit();
    // Only the nearest hit counts, so an object hidden behind another collider is not under the
    // pointer. No camera or no hit counts as having left.
    const bool over = hit && hit->collider && hit->collider->gameObject() == gameObject();
    // Calls a hook only on a change: staying over the object for ten frames gives one enter.
    if (over == over_) return;
    over_ = over;
    if (over)
        OnPointerEnter();
    else
        OnPointerExit();
}

}  // namespace click_to_move
