/*
 * Runs the result label from one value, runTime: the two public calls set the text and fill it
 * with Duration, and Update blinks by it while lowering it to zero. With less than a frame left,
 * the TitleSequence on the main camera is told to show the title.
 */
#include "prototypes/ball_race/FinishUI.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "prototypes/ball_race/TitleSequence.h"

namespace ball_race {

// With 5 s and 0.5 s intervals, 4.8 left gives 0.4, rounded to 0: shown. 4.5 left gives 1: hidden.
// Rounding puts the first switch at a quarter second.
bool FinishUI::Shown(float duration, float runTime, float blinkInterval) {
    return engine::Mathf::RoundToInt((duration - runTime) / blinkInterval) % 2 == 0;
}

void FinishUI::Awake() {
    textComponent = GetComponent<engine::ui::Text>();
}

void FinishUI::Start() {
    if (textComponent) textComponent->SetEnabled(false);
}

void FinishUI::Begin(const char* text) {
    if (textComponent) textComponent->text = text;
    runTime = Duration;
}

void FinishUI::DoFinishSequence() {
    Begin("FINISH");
}

void FinishUI::DoTimeoutSequence() {
    Begin("TIME'S UP");
}

void FinishUI::Update() {
    const float dt = world().time().deltaTime;
    if (runTime > 0) {
        if (textComponent) textComponent->SetEnabled(Shown(Duration, runTime, BlinkInterval));
        if (runTime < dt) {
            engine::Camera* camera = engine::Camera::main();
            if (auto* title = camera ? camera->GetComponent<TitleSequence>() : nullptr)
                title->SetTitleSequenceActive(true);
        }
    } else if (textComponent) {
        textComponent->SetEnabled(false);
    }
    runTime = std::max(runTime - dt, 0.0f);
}

}  // namespace ball_race
