/*
 * Places the camera anew each frame: it updates pitch and heading, works out the wanted place at
 * full Distance, casts rays from the followed object to the near plane corners there, and moves in
 * to the nearest hit. Pitch, heading and the object's last position carry over between frames.
 */
#include "prototypes/ball_race/ThirdPersonCamera.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/view3d/Camera.h"

namespace ball_race {

void ThirdPersonCamera::Start() {
    dir2d = {1, 0};
}

std::array<engine::Vector3, 4> ThirdPersonCamera::ExtractFrustrumNearPlanePoints(
    const CameraDesc& desc) {
    const float n = desc.nearClipPlane;
    // h is half the plane's width and v half its height: a near distance of 0.3 and 60 degrees
    // give h = 0.3 * tan 30 = 0.173, and an aspect of 2 gives v = 0.087.
    const float h = n * std::tan(desc.fieldOfView * engine::Mathf::Deg2Rad / 2);
    const float v = h / desc.aspect;
    const engine::Vector3 right = desc.view.GetColumn3(0), up = desc.view.GetColumn3(1),
                          forward = desc.view.GetColumn3(2);
    const engine::Vector3 centre = desc.position + forward * n;
    return {centre - right * h - up * v, centre + right * h - up * v, centre + right * h + up * v,
            centre - right * h + up * v};
}

std::pair<float, engine::Vector3> ThirdPersonCamera::GetMinimumCollisionDistanceFromTarget(
    const std::array<engine::Vector3, 4>& points) const {
    float distance = -1;
    engine::Vector3 normal;
    engine::GameObject* followed = world().Get(FollowedObject);
    if (!followed) return {distance, normal};
    const engine::Vector3 from = followed->transform()->position();
    for (const engine::Vector3& point : points) {
        const engine::Vector3 ray = point - from;
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(from, ray, ray.magnitude())) {
            // The rays start inside the followed object, so its own collider is passed over.
            if (!hit.collider || hit.collider->gameObject() == followed) continue;
            // The nearest hit of all four rays counts, with its normal.
            if (distance < 0 || hit.distance < distance) {
                distance = hit.distance;
                normal = hit.normal;
            }
            // Only the first foreign hit of each ray is looked at, which counts on hits coming
            // nearest first.
            break;
        }
    }
    return {distance, normal};
}

void ThirdPersonCamera::Update() {
    engine::GameObject* followed = world().Get(FollowedObject);
    engine::Camera* camera = engine::Camera::main();
    if (!followed || !camera) return;
    const float dt = world().time().deltaTime;
    CameraPitchAngle += engine::InputMap::Current().GetAxis("Mouse Y") * InputSensitivity * dt;
    CameraPitchAngle =
        engine::Mathf::Clamp(CameraPitchAngle, CameraPitchAngleMin, CameraPitchAngleMax);
    const engine::Vector3 at = followed->transform()->position();
    const engine::Vector3 moved = at - targetLastPosition;
    if (moved.sqrMagnitude() > 0) {
        const engine::Vector2 flat = engine::Vector2{moved.x, moved.z}.normalized();
        // Turns the heading 5 percent of the way per frame: (1, 0) towards (0, 1) becomes (0.95,
        // 0.05). A still or purely vertical move keeps the old heading.
        if (flat.sqrMagnitude() > 0) dir2d = engine::Vector2::Lerp(dir2d, flat, AimingBlendFactor);
    }
    const float pitch = CameraPitchAngle * 0.017453292f;
    // Distance scales the horizontal reach: at 45 degrees and heading (1, 0) this is (-1, 0.71,
    // 0), so a Distance of 11 puts the camera 11 behind and about 7.8 up.
    const engine::Vector3 offset{-dir2d.x, std::sin(pitch), -dir2d.y};

    CameraDesc desc;
    const engine::Vector3 eye = transform()->position();
    desc.view = engine::Matrix4x4::TRS(eye, engine::Quaternion::LookRotation(at - eye),
                                       engine::Vector3::one());
    desc.nearClipPlane = camera->nearClipPlane;
    desc.fieldOfView = camera->fieldOfView;
    desc.aspect = camera->aspect();
    desc.position = at + offset * Distance;
    const auto [hit, normal] =
        GetMinimumCollisionDistanceFromTarget(ExtractFrustrumNearPlanePoints(desc));
    const float d = hit < 0 ? Distance : hit;
    // A hit also moves the camera off the surface along its normal, by 0.52 at 60 degrees and a
    // near plane of 0.3; without a hit the normal is zero and adds nothing.
    transform()->SetPosition(
        at + offset * d +
        normal * (std::tan(desc.fieldOfView * engine::Mathf::Deg2Rad) * desc.nearClipPlane));
    transform()->LookAt(at);
    targetLastPosition = at;
}

}  // namespace ball_race
