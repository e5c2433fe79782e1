#pragma once
// Sample cameras that follow a target, and a camera that names itself.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

namespace engine {
class Camera;
}

namespace leftovers {

// Settles its target at the centre of the view with critically damped smoothing.
class SmoothCamera : public engine::Component {
  public:
    float dampTime = 0.15f;
    engine::Vector3 velocity;
    engine::ObjectId target;

    void Update() override;
};

// Follows in the physics steps from (0, 15, -25) off the target.
class CameraFollow : public engine::Component {
  public:
    engine::ObjectId target;
    float smoothing = 5;
    engine::Vector3 offset;

    void FixedUpdate() override;
    // Written in lower case, so no lifecycle call reaches it.
    void start();
};

// Keeps `distance` behind and `height` above the target, easing the height.
class CameraManager : public engine::Component {
  public:
    engine::ObjectId target;
    float height = 0;
    float distance = 0;
    engine::Vector3 pos;

    void Start() override;
    void LateUpdate() override;
};

// The last started of these answers CameraId::cameraId() (a world service).
class CameraId : public engine::Component {
  public:
    static CameraId* cameraId();
    engine::Camera* cam = nullptr;

    void Start() override;
    engine::Camera* getCam() const { return cam; }
};

}  // namespace leftovers
