/*
 * Drives the end-screen buttons from the shared ChangeSceneScript instance, which holds the
 * current and the last level. Start sets the next-level button once, and the actions put the time
 * scale back to 1 before they load a scene, because a finished game leaves it slowed.
 */
#include "prototypes/diamond_levels/LevelBehaviours.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "prototypes/diamond_levels/ChangeSceneScript.h"

namespace diamond_levels {

ChangeSceneScript* LevelBehaviours::globalData() {
    return ChangeSceneScript::Instance();
}

// With limitLevel 7, level 7 gives false whatever its score; level 3 gives true once its high
// score is above 0.
bool LevelBehaviours::enableNextLevelButton() {
    ChangeSceneScript* g = globalData();
    return g && g->currentLevel != g->limitLevel && HighScore(g->currentLevel) > 0;
}

void LevelBehaviours::Start() {
    engine::GameObject* o = world().Get(nextLevelButton);
    if (auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr)
        button->SetInteractable(enableNextLevelButton());
}

void LevelBehaviours::restartLevel() {
    engine::Time::SetTimeScale(1);
    world().LoadScene(world().activeSceneName());
    world().Destroy(this);
}

void LevelBehaviours::nextLevel() {
    engine::Time::SetTimeScale(1);
    ChangeSceneScript* g = globalData();
    if (g && g->currentLevel + 1 <= g->limitLevel) {
        ++g->currentLevel;
        // Through the scene change, which records the level.
        g->ChangeScene(g->currentLevel);
    }
    world().Destroy(this);
}

void LevelBehaviours::loadMainMenu() {
    engine::Time::SetTimeScale(1);
    world().LoadScene(kMenuScene);
    world().Destroy(this);
}

}  // namespace diamond_levels
