#pragma once
// The game-wide object of the diamond levels: it survives scene loads,
// reads the saved music switch, level limit and last level, and changes
// scenes (a level only when the one before it has been won). Escape quits
// from the main menu. Published as Instance() (a world service); a second
// one removes itself.
#include <string>

#include "platform/engine/Component.h"

namespace diamond_levels {

inline constexpr const char* kMenuScene = "MainMenu";
// "Level" + n.
std::string LevelScene(int level);
// "Level" + n + "highScore", the key of a level's high score.
std::string HighScoreKey(int level);
int HighScore(int level);

class ChangeSceneScript : public engine::Component {
  public:
    static ChangeSceneScript* Instance();

    int adsCounter = 0;
    int currentLevel = 1;
    int defaultLimitLevel = 7;
    int limitLevel = 7;
    bool musicOn = true;
    // The makers' web page (a setting of the scene).
    std::string officialSite = "https://www.example.com/";

    void setMusic(bool value);
    // The current level, unless the level before it has no high score yet
    // (then the menu says so and nothing starts).
    void ChangeScene();
    // Records the current level and loads the scene.
    void ChangeScene(const std::string& scene);
    void ChangeScene(int level);
    void gotoOfficialSite();

    void Awake() override;
    void Update() override;

  private:
    bool duplicate_ = false;
};

}  // namespace diamond_levels
