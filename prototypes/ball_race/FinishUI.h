#pragma once
// The result label: "FINISH" or "TIME'S UP", blinking for five seconds;
// then the title sequence comes back.
#include "platform/engine/Component.h"

namespace engine::ui {
class Text;
}

namespace ball_race {

class FinishUI : public engine::Component {
  public:
    float Duration = 5;
    float BlinkInterval = 0.5f;
    engine::ui::Text* textComponent = nullptr;
    float runTime = 0;

    void DoFinishSequence();
    void DoTimeoutSequence();
    // Shown at `runTime` left: on during the even half-second intervals.
    static bool Shown(float duration, float runTime, float blinkInterval);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Begin(const char* text);
};

}  // namespace ball_race
