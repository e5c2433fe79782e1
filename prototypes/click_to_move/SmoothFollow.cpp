/*
 * Moves a camera part of the way to an offset from its target on each LateUpdate, then turns it to
 * the target.
 */
#include "prototypes/click_to_move/SmoothFollow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace click_to_move {

void SmoothFollow::LateUpdate() {
    engine::GameObject* followed = world().Get(target);
    if (!followed) return;
    const engine::Vector3 aim = followed->transform()->position();
    const engine::Vector3 wanted = aim + engine::Vector3{0, height, -distance};
    // Clamped so a long frame stops at the wanted place: 0.5 * 3 = 1.5 becomes 1.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * damping);
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), wanted, t));
    transform()->LookAt(aim);
}

}  // namespace click_to_move
