/*
 * Runs the level menu on top of the shared ChangeSceneScript. Start connects the toggle and the
 * play button to it; increaseLevel and decreaseLevel change its currentLevel and raise
 * updateField, which makes Update rewrite the labels once. When ChangeScene() refuses a level it
 * raises the static showBlockedLevelMessage, and Update shows the notice in place of the high
 * score.
 */
#include "prototypes/diamond_levels/ChooseLevelScript.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "prototypes/diamond_levels/ChangeSceneScript.h"

namespace diamond_levels {
namespace {

// A static outlives the scene, so the registry is given a function that clears it. Initialising
// this constant is what registers it.
const bool kReset = engine::ResetRegistry::Add("diamond_levels.showBlockedLevelMessage", [] {
    ChooseLevelScript::showBlockedLevelMessage = false;
});

void Write(engine::World& world, engine::ObjectId id, const std::string& text) {
    engine::GameObject* o = world.Get(id);
    // An id without an object, or an object without a Text, is skipped.
    if (auto* label = o ? o->GetComponent<engine::ui::Text>() : nullptr) label->text = text;
}

}  // namespace

bool ChooseLevelScript::showBlockedLevelMessage = false;

void ChooseLevelScript::Start() {
    (void)kReset;
    engine::Time::SetTimeScale(1);
    globalData = ChangeSceneScript::Instance();
    engine::GameObject* toggleObject = world().Get(musicToggle);
    if (auto* toggle = toggleObject ? toggleObject->GetComponent<engine::ui::Toggle>() : nullptr) {
        // Set silently and before the handler is added, so showing the saved state does not save
        // it again.
        toggle->SetIsOnWithoutNotify(globalData && globalData->musicOn);
        toggle->onValueChanged.Add(this, [this](bool on) { setMusic(on); });
    }
    engine::GameObject* playObject = world().Get(playButton);
    if (auto* play = playObject ? playObject->GetComponent<engine::ui::Button>() : nullptr) {
        play->onClick.Add(this, [this] {
            if (globalData) globalData->ChangeScene();
        });
    }
}

void ChooseLevelScript::Update() {
    if (updateField && globalData) {
        Write(world(), levelText, "Level: " + std::to_string(globalData->currentLevel));
        Write(world(), highScoreText,
              "High Score: " + std::to_string(HighScore(globalData->currentLevel)));
        updateField = false;
    }
    // Comes after the label update so that the notice wins when both fall in one frame.
    if (showBlockedLevelMessage) Write(world(), highScoreText, "Complete previous!");
}

void ChooseLevelScript::increaseLevel() {
    if (!globalData || globalData->currentLevel >= globalData->limitLevel) return;
    ++globalData->currentLevel;
    // Both flags are needed: the notice has overwritten the score label, and updateField brings
    // the score back.
    showBlockedLevelMessage = false;
    updateField = true;
}

void ChooseLevelScript::decreaseLevel() {
    if (!globalData || globalData->currentLevel < 2) return;
    --globalData->currentLevel;
    showBlockedLevelMessage = false;
    updateField = true;
}

void ChooseLevelScript::setMusic(bool value) {
    if (globalData) globalData->setMusic(value);
}

}  // namespace diamond_levels
