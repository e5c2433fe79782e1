#pragma once
// The race's follow camera: it orbits the ball at a pitch the pointer's
// vertical motion changes, turns behind the ball's direction of travel, and
// pulls in when something stands between the ball and the corners of the
// camera's near plane.
#include <array>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/ObjectId.h"

namespace ball_race {

class ThirdPersonCamera : public engine::Component {
  public:
    struct CameraDesc {
        engine::Matrix4x4 view;        // columns: right, up, forward
        engine::Matrix4x4 projection;  // not read
        float nearClipPlane = 0.3f;
        float fieldOfView = 60;  // degrees
        float aspect = 1;
        engine::Vector3 position;
    };

    engine::ObjectId FollowedObject;
    float InputSensitivity = 100;
    float Distance = 5;
    float CameraPitchAngle = 45;
    float CameraPitchAngleMin = 10, CameraPitchAngleMax = 120;
    float AimingBlendFactor = 0.05f;
    engine::Vector3 targetLastPosition;
    engine::Vector2 dir2d{1, 0};

    // The near plane's corners of a camera placed as `desc` says: bottom
    // left, bottom right, top right, top left.
    static std::array<engine::Vector3, 4> ExtractFrustrumNearPlanePoints(const CameraDesc& desc);
    // Rays from the followed object to each point: the nearest hit on
    // another object gives the distance and its surface normal; nothing
    // hit gives -1 and a zero normal.
    std::pair<float, engine::Vector3> GetMinimumCollisionDistanceFromTarget(
        const std::array<engine::Vector3, 4>& points) const;

    void Start() override;
    void Update() override;
};

}  // namespace ball_race
