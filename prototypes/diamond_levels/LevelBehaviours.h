#pragma once
// The level's end-screen actions: restart, next level (when it is open),
// main menu. Each action ends this component, so one click acts once.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace diamond_levels {

class ChangeSceneScript;

class LevelBehaviours : public engine::Component {
  public:
    static ChangeSceneScript* globalData();
    // The level in play is not the last and has been won.
    static bool enableNextLevelButton();

    engine::ObjectId nextLevelButton;

    void restartLevel();
    void nextLevel();
    void loadMainMenu();

    void Start() override;
};

}  // namespace diamond_levels
