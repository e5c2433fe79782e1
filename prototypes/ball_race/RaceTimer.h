#pragma once
// The race clock on its label: counts down from 90 seconds while running;
// running out starts the "TIME'S UP" result. It starts stopped; the
// countdown sets it running.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine::ui {
class Text;
}

namespace ball_race {

class FinishUI;

class RaceTimer : public engine::Component {
  public:
    static constexpr float kRaceSeconds = 90;

    float SecondsAllowed = kRaceSeconds;  // not read
    bool IsRunning = false;
    engine::ObjectId FinishUIObject;
    float secondsRemaining = kRaceSeconds;
    engine::ui::Text* text = nullptr;
    FinishUI* finishUI = nullptr;

    void Reset() { secondsRemaining = kRaceSeconds; }
    // "mm:ss.hh" ("01:30.00" for 90 s).
    static std::string GetFormattedTime(float seconds);

    void Start() override;
    void Update() override;
};

}  // namespace ball_race
