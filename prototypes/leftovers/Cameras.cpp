/*
 * Moves cameras after a target that is looked up by id on each step, so when the lookup finds
 * nothing the camera stays where it is. SmoothCamera works in Update, CameraFollow in the physics
 * step and CameraManager in LateUpdate, after the frame's Update calls. CameraId follows nothing
 * and publishes the camera on its own object.
 */
#include "prototypes/leftovers/Cameras.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/view3d/Camera.h"

namespace leftovers {

void SmoothCamera::Update() {
    engine::GameObject* t = world().Get(target);
    auto* camera = GetComponent<engine::Camera>();
    if (!t || !camera) return;
    const engine::Vector3 at = t->transform()->position();
    const float depth = camera->WorldToViewportPoint(at).z;
    // The view centre is taken at the target's own depth, so the shift runs across the view and
    // leaves the depth between them unchanged.
    const engine::Vector3 shift = at - camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
    const engine::Vector3 here = transform()->position();
    transform()->SetPosition(engine::Vector3::SmoothDamp(here, here + shift, velocity, dampTime,
                                                         world().time().deltaTime));
}

void CameraFollow::FixedUpdate() {
    engine::GameObject* t = world().Get(target);
    if (!t) return;
    const engine::Vector3 destination =
        t->transform()->position() + offset - engine::Vector3{0, -15, 25};
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), destination,
                                                   smoothing * world().time().fixedDeltaTime));
}

void CameraFollow::start() {
    if (engine::GameObject* t = world().Get(target))
        offset = transform()->position() - t->transform()->position();
}

void CameraManager::Start() {
    pos = transform()->position();
}

void CameraManager::LateUpdate() {
    engine::GameObject* t = world().Get(target);
    if (!t) return;
    const engine::Vector3 at = t->transform()->position();
    pos.x = at.x;
    // Height closes a deltaTime share of its gap while x and z snap: at 0.02 s a gap of 10 shrinks
    // by 0.2.
    pos.y = engine::Mathf::Lerp(pos.y, at.y + height, world().time().deltaTime);
    pos.z = at.z - distance;
    transform()->SetPosition(pos);
}

CameraId* CameraId::cameraId() {
    engine::World* w = engine::World::Current();
    return w ? w->Find<CameraId>() : nullptr;
}

void CameraId::Start() {
    cam = GetComponent<engine::Camera>();
    world().Provide<CameraId>(this);
}

}  // namespace leftovers
