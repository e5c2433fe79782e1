/*
 * Derives the camera's place and aim afresh from the target's position, without smoothing.
 */
#include "prototypes/lane_runner/ChaseCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace lane_runner {

void ChaseCamera::LateUpdate() {
    engine::GameObject* t = world().Get(target);
    if (!t) return;
    const engine::Vector3 at = t->transform()->position();
    // A target at x = 2, z = 10 puts the default eye at (1, 4.2, 2.5).
    const engine::Vector3 eye{at.x * 0.5f + offset.x, offset.y, at.z + offset.z};
    transform()->SetPosition(eye);
    transform()->LookAt({at.x * 0.5f, 1, at.z + lookAhead});
}

}  // namespace lane_runner
