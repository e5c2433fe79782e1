#pragma once
// The ball: tilting the device (the arrow keys on a desktop) pushes it
// along the camera's view, a quick double tap nudges it, and every frame
// the distance label and the arrow point the way to the target.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

namespace engine {
class Rigidbody;
}

namespace ball_race {

class BallController : public engine::Component {
  public:
    float forceMult = 30;
    float maxAngularVelocity = 20;
    float doubleTapTimeSeconds = 0.3f;
    float nudgeForceFactor = 5;
    engine::ObjectId target;
    engine::ObjectId distanceText;
    engine::ObjectId targetDirection;  // the arrow
    engine::ObjectId StartPosition;
    engine::Rigidbody* rb = nullptr;
    engine::Vector3 currentDirection;
    float lasTapTime = 0;

    // Two tap ends less than `window` seconds apart make a double tap.
    static bool IsDoubleTap(float now, float lastTap, float window) {
        return now - lastTap < window;
    }

    void ResetPosition();
    void Nudge();
    void setDistance();

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    void CheckDoubleTap();
};

}  // namespace ball_race
