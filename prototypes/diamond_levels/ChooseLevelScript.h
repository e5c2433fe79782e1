#pragma once
// The main menu: the level to play (within 1 .. the limit) with its high
// score, the play button, the music switch.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace diamond_levels {

class ChangeSceneScript;

class ChooseLevelScript : public engine::Component {
  public:
    // Set when the chosen level is still locked; cleared by a new choice.
    static bool showBlockedLevelMessage;

    engine::ObjectId levelText;
    engine::ObjectId highScoreText;
    engine::ObjectId musicToggle;
    engine::ObjectId playButton;
    bool updateField = true;
    ChangeSceneScript* globalData = nullptr;

    void increaseLevel();
    void decreaseLevel();
    void setMusic(bool value);

    void Start() override;
    void Update() override;
};

}  // namespace diamond_levels
