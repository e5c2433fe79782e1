/*
 * Lowers secondsRemaining by the frame time while IsRunning, which StartUI sets and a win or a
 * timeout clears, and writes the result to its own label.
 */
#include "prototypes/ball_race/RaceTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "prototypes/ball_race/FinishUI.h"

namespace ball_race {

// Each part is rounded down: 75.5 s gives 1, 15 and 50, so "01:15.50".
std::string RaceTimer::GetFormattedTime(float s) {
    const int minutes = static_cast<int>(std::floor(s / 60));
    const int secs = static_cast<int>(std::floor(std::fmod(s, 60.0f)));
    const int hundredths = static_cast<int>(std::floor(std::fmod(s * 100, 100.0f)));
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d.%02d", minutes, secs, hundredths);
    return out;
}

void RaceTimer::Start() {
    text = GetComponent<engine::ui::Text>();
    if (engine::GameObject* o = world().Get(FinishUIObject)) finishUI = o->GetComponent<FinishUI>();
}

void RaceTimer::Update() {
    if (!IsRunning) return;
    const float dt = world().time().deltaTime;
    // Tested before the subtraction; clearing IsRunning makes the timeout fire once per race.
    if (secondsRemaining < dt && finishUI) {
        finishUI->DoTimeoutSequence();
        IsRunning = false;
    }
    secondsRemaining = std::max(secondsRemaining - dt, 0.0f);
    if (text) text->text = GetFormattedTime(secondsRemaining);
}

}  // namespace ball_race
