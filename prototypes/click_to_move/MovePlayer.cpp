/*
 * Turns a mouse click on the ground into a move request. Update waits for the button's release,
 * gets a rounded destination from the ray hit and passes it to the current player's character,
 * which asks the server. Nothing moves here. A missing camera, hit, application or player ends the
 * attempt quietly.
 */
#include "prototypes/click_to_move/MovePlayer.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/view3d/Camera.h"
#include "prototypes/click_to_move/Character.h"
#include "prototypes/click_to_move/VrApplication.h"

namespace click_to_move {

std::optional<engine::Vector3> MovePlayer::MouseHitPoint() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector2 pointer = engine::InputMap::Current().mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    // All hits are needed, not just the first: a box or figure in front of the ground would
    // otherwise swallow the click. Hits on other objects are skipped below and the closest one on
    // this object wins.
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray.origin, ray.direction, kMaxRayLength);
    std::optional<engine::Vector3> nearest;
    float distance = kMaxRayLength;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider || hit.collider->gameObject() != gameObject()) continue;
        if (hit.distance > distance) continue;
        distance = hit.distance;
        nearest = hit.point;
    }
    return nearest;
}

std::optional<IntVector3> MovePlayer::FindDestination() const {
    const std::optional<engine::Vector3> hit = MouseHitPoint();
    if (!hit) return std::nullopt;
    // The ground's top is at y = 0 and a character stands at 1, hence the added unit. A hit at
    // (2.5, 0, -3.6) gives (2, 1, -4).
    return IntVector3(hit->x, hit->y + 1, hit->z);
}

void MovePlayer::Update() {
    if (!engine::Input::GetMouseButtonUp()) return;
    const std::optional<IntVector3> destination = FindDestination();
    if (!destination) return;
    auto* app = world().FindObjectOfType<VrApplication>();
    if (!app) return;
    if (Character* player = app->currentPlayer())
        player->AskServerToMoveTo(*destination, app->server());
}

}  // namespace click_to_move
