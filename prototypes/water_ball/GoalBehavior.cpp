/*
 * Answers the ball entering the goal's trigger: the GUIBehavior gets the point, the horn plays at
 * the main camera's position and the ball is reset. Each step looks up its own target and is
 * skipped alone when that is gone, so a goal without a score object still resets the ball.
 */
#include "prototypes/water_ball/GoalBehavior.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/view3d/Camera.h"
#include "prototypes/water_ball/BallBehavior.h"
#include "prototypes/water_ball/GUIBehavior.h"

namespace water_ball {

void GoalBehavior::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Ball")) return;
    engine::GameObject* score = world().Get(scoreObject);
    if (auto* gui = score ? score->GetComponent<GUIBehavior>() : nullptr)
        gui->AddPointToScore(!gameObject()->CompareTag("RedGoal"));
    if (engine::Camera* camera = engine::Camera::main())
        engine::SoundSource::PlayClipAtPoint(AirHorn, camera->transform()->position());
    engine::GameObject* ball = world().Get(ballObject);
    if (auto* b = ball ? ball->GetComponent<BallBehavior>() : nullptr) b->Reset(true);
}

}  // namespace water_ball
