/*
 * Maps one falling value, runTime, to the label: above 1 it shows digits, from 1 to 0 the message,
 * at 0 nothing. DoStartSequence fills it and holds ball and clock; Update releases both once the
 * digits are over.
 */
#include "prototypes/ball_race/StartUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "prototypes/ball_race/BallController.h"
#include "prototypes/ball_race/RaceTimer.h"

namespace ball_race {

void StartUI::Awake() {
    textComponent = GetComponent<engine::ui::Text>();
}

// Looked up on first use and kept; a failed lookup is tried again on the next call.
RaceTimer* StartUI::Timer() {
    if (!raceTimer) {
        if (engine::GameObject* o = world().Get(RaceTimerObject))
            raceTimer = o->GetComponent<RaceTimer>();
    }
    return raceTimer;
}

void StartUI::DoStartSequence(BallController* controller) {
    playerController = controller;
    // 3.999 rounds down to 3, so the first digit is "3" and not "4", and each digit lasts about a
    // second.
    runTime = Duration + 0.999f;
    if (controller) {
        controller->ResetPosition();
        controller->SetEnabled(false);
    }
    if (RaceTimer* clock = Timer()) {
        clock->Reset();
        clock->IsRunning = false;
    }
}

void StartUI::Update() {
    if (runTime > 1) {
        if (textComponent) {
            textComponent->SetEnabled(true);
            textComponent->text = std::to_string(static_cast<int>(std::floor(runTime)));
        }
    } else if (runTime > 0) {
        if (textComponent) {
            textComponent->SetEnabled(true);
            textComponent->text = "FIND THE CHEETO";
        }
        if (playerController) playerController->SetEnabled(true);
        if (RaceTimer* clock = Timer()) clock->IsRunning = true;
    } else if (textComponent) {
        textComponent->SetEnabled(false);
    }
    runTime = std::max(runTime - world().time().deltaTime, 0.0f);
}

}  // namespace ball_race
