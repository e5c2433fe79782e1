#pragma once
// Drives a tank from its player's input axes ("Verticalplayer1",
// "player1Horizontal") on every physics step and keeps its engine sound
// going; a speed pickup adds 5 to its speed for 10 s.
#include <string>

#include "platform/engine/Component.h"

namespace tank_duel {

class TankMovement : public engine::Component {
  public:
    static constexpr float kSpeedBonus = 5;
    static constexpr float kBonusSeconds = 10;

    float speed = 5;
    float angularSpeed = 30;
    int number = 1;
    std::string idleAudio = "AudioClip/slide0";
    std::string drivingAudio = "AudioClip/slide4";

    static std::string VerticalAxis(int player);
    static std::string HorizontalAxis(int player);

    void Awake() override;
    void FixedUpdate() override;

  private:
    void EngineSound(float h, float v);
    std::string engineClip_;
};

}  // namespace tank_duel
