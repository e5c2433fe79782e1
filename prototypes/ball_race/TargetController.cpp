/*
 * Turns its ids into pointers in Start, then spins until the ball touches it. A touch reports the
 * finish, stops the clock and draws a new position.
 */
#include "prototypes/ball_race/TargetController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsTypes.h"
#include "prototypes/ball_race/FinishUI.h"
#include "prototypes/ball_race/RaceTimer.h"

namespace ball_race {

void TargetController::Start() {
    if (engine::GameObject* p = world().FindWithTag("Player")) player = p->id();
    if (engine::GameObject* o = world().Get(FinishUIObject)) finishUI = o->GetComponent<FinishUI>();
    if (engine::GameObject* o = world().Get(RaceTimerObject))
        raceTimer = o->GetComponent<RaceTimer>();
    ResetPosition();
}

void TargetController::ResetPosition() {
    if (StartPositions.empty()) return;
    // The present position is not left out of the draw, so the target may stay where it is.
    const int pick = engine::Random::Range(0, static_cast<int>(StartPositions.size()));
    if (engine::GameObject* at = world().Get(StartPositions[static_cast<size_t>(pick)]))
        transform()->SetPosition(at->transform()->position());
}

void TargetController::Update() {
    // The factor 2 doubles the rates to 30, 60 and 90 per second.
    transform()->Rotate(engine::Vector3{15, 30, 45} * (world().time().deltaTime * 2));
}

void TargetController::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->id() != player) return;
    if (finishUI) finishUI->DoFinishSequence();
    // Stopping the clock keeps a later timeout from replacing "FINISH".
    if (raceTimer) raceTimer->IsRunning = false;
    ResetPosition();
}

}  // namespace ball_race
