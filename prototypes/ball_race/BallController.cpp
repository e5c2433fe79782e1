/*
 * Pushes the ball from device acceleration in the physics step, and handles taps, label and arrow
 * once per frame. The two paths meet in rb, which Awake looks up; where there is no rigidbody the
 * forces are skipped and the label and arrow still work. Scene objects are held as ids and looked
 * up again on every use, so a missing one only drops its own part of the work.
 */
#include "prototypes/ball_race/BallController.h"

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"

namespace ball_race {
namespace {

// Draws points in a cube and keeps those inside the unit sphere, so every direction is equally
// likely; normalising any cube point would favour the corners.
engine::Vector3 RandomUnitVector() {
    for (;;) {
        const engine::Vector3 v{engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f)};
        const float m = v.sqrMagnitude();
        // (1, 1, 0) has m = 2 and is drawn again; (0.5, 0.5, 0) has m = 0.5 and becomes about
        // (0.71, 0.71, 0). The lower bound avoids dividing by a length near zero.
        if (m > 1e-4f && m <= 1) return v.normalized();
    }
}

}  // namespace

void BallController::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    if (rb) rb->maxAngularVelocity = maxAngularVelocity;
    setDistance();
}

void BallController::FixedUpdate() {
    engine::InputMap& input = engine::InputMap::Current();
    const engine::Vector3 a = input.acceleration();
    engine::Vector3 push{a.x, 0, -a.z};
    if (engine::Camera* camera = engine::Camera::main())
        push = camera->transform()->TransformDirection(push);
    if (rb) rb->AddForce(push * forceMult);
}

void BallController::CheckDoubleTap() {
    engine::InputMap& input = engine::InputMap::Current();
    if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return;
    const float now = static_cast<float>(world().time().time);
    // Compared before lasTapTime is overwritten: taps ending at 10.0 and 10.2 s are 0.2 apart and
    // nudge. A third at 10.4 nudges again, since each tap end is stored.
    if (IsDoubleTap(now, lasTapTime, doubleTapTimeSeconds)) Nudge();
    lasTapTime = now;
}

void BallController::Nudge() {
    engine::Vector3 v = RandomUnitVector();
    // Mirrors a downward draw upwards, so the nudge does not press the ball into the ground.
    v.y = std::fabs(v.y);
    if (rb) rb->AddForce(v * nudgeForceFactor, engine::ForceMode::Impulse);
    engine::Log::Info("Nudge");
}

void BallController::Update() {
    // Touches are per frame, and a frame holds no, one or several physics
    // steps: each tap end is seen here, once.
    CheckDoubleTap();
    setDistance();
}

void BallController::setDistance() {
    engine::GameObject* goal = world().Get(target);
    if (!goal) return;
    const engine::Vector3 toTarget = goal->transform()->position() - transform()->position();
    if (engine::GameObject* label = world().Get(distanceText)) {
        if (auto* text = label->GetComponent<engine::ui::Text>())
            text->text = std::to_string(static_cast<int>(toTarget.magnitude()));
    }
    // A ball at rest keeps its last direction, as a zero velocity has none.
    if (rb && rb->velocity().sqrMagnitude() > 0) currentDirection = rb->velocity().normalized();
    engine::GameObject* arrow = world().Get(targetDirection);
    engine::Camera* camera = engine::Camera::main();
    if (!arrow || !camera) return;
    // The rotation is local to the camera, the arrow's parent, so the world direction is first
    // brought into camera space.
    arrow->transform()->SetLocalRotation(engine::Quaternion::FromToRotation(
        engine::Vector3::up(), camera->transform()->InverseTransformDirection(toTarget)));
}

void BallController::ResetPosition() {
    engine::GameObject* start = world().Get(StartPosition);
    if (!start || !rb) return;
    // Clearing both velocities as well keeps the ball from rolling on from its start with its old
    // motion.
    rb->SetPosition(start->transform()->position());
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

}  // namespace ball_race
