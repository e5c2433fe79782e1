#pragma once
// The countdown label: "3", "2", "1", then "FIND THE CHEETO", which hands
// the ball to the player and starts the race clock.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine::ui {
class Text;
}

namespace ball_race {

class BallController;
class RaceTimer;

class StartUI : public engine::Component {
  public:
    float Duration = 3;
    engine::ObjectId RaceTimerObject;
    float runTime = 0;
    engine::ui::Text* textComponent = nullptr;
    BallController* playerController = nullptr;
    RaceTimer* raceTimer = nullptr;

    // The ball to its start, its controller off, the clock back at 90 s and
    // stopped; the countdown begins.
    void DoStartSequence(BallController* controller);

    void Awake() override;
    void Update() override;

  private:
    RaceTimer* Timer();
};

}  // namespace ball_race
