#pragma once
// The spinning target: the ball touching it wins the race, and it moves to
// another of its start positions.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace ball_race {

class FinishUI;
class RaceTimer;

class TargetController : public engine::Component {
  public:
    engine::ObjectId FinishUIObject;
    engine::ObjectId RaceTimerObject;
    std::vector<engine::ObjectId> StartPositions;
    engine::ObjectId player;
    FinishUI* finishUI = nullptr;
    RaceTimer* raceTimer = nullptr;

    // Moves to a start position drawn at random (when it is set).
    void ResetPosition();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace ball_race
