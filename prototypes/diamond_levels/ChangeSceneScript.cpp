/*
 * Holds the state that outlives a scene and decides whether a level may start. Awake reads the
 * saved values, setMusic writes the music switch back, and the ChangeScene overloads all end in
 * the one taking a scene name, which saves currentLevel before loading. Only the overload without
 * arguments checks the lock.
 */
#include "prototypes/diamond_levels/ChangeSceneScript.h"

#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "prototypes/diamond_levels/ChooseLevelScript.h"

namespace diamond_levels {

std::string LevelScene(int level) {
    return "Level" + std::to_string(level);
}

std::string HighScoreKey(int level) {
    return LevelScene(level) + "highScore";
}

int HighScore(int level) {
    return engine::PlayerPrefs::GetInt(HighScoreKey(level), 0);
}

ChangeSceneScript* ChangeSceneScript::Instance() {
    engine::World* w = engine::World::Current();
    return w ? w->Find<ChangeSceneScript>() : nullptr;
}

void ChangeSceneScript::Awake() {
    // Each scene of the game builds its own copy, so a later one finds the first here and goes.
    // duplicate_ makes its Update return at once.
    if (ChangeSceneScript* first = Instance(); first && first != this) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    world().Provide<ChangeSceneScript>(this);
    world().DontDestroyOnLoad(gameObject());
    adsCounter = 1;
    musicOn = engine::PlayerPrefs::GetInt("GameMusic", 1) == 1;
    limitLevel = engine::PlayerPrefs::GetInt("LimitLevel", defaultLimitLevel);
    currentLevel = engine::PlayerPrefs::GetInt("CurrentGameLevel", 1);
}

void ChangeSceneScript::Update() {
    // Escape quits from the menu; in a level it leads back to the menu.
    if (duplicate_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (world().activeSceneName() == kMenuScene) world().Quit();
}

void ChangeSceneScript::setMusic(bool value) {
    engine::Log::Info(std::string("setMusic(") + (value ? "True" : "False") + "), Saved");
    engine::PlayerPrefs::SetInt("GameMusic", value ? 1 : 0);
    engine::PlayerPrefs::Save();
    musicOn = value;
}

void ChangeSceneScript::ChangeScene() {
    // Level 1 has nothing before it and is open. For level 3 the key "Level2highScore" is read; a
    // missing or zero score blocks the start.
    if (currentLevel > 1 && HighScore(currentLevel - 1) <= 0) {
        ChooseLevelScript::showBlockedLevelMessage = true;
        return;
    }
    ChangeScene(LevelScene(currentLevel));
}

void ChangeSceneScript::ChangeScene(const std::string& scene) {
    // Saves currentLevel, not the level in the scene's name. ChangeScene(int) does not set
    // currentLevel, so callers that want the new level remembered set it first.
    engine::PlayerPrefs::SetInt("CurrentGameLevel", currentLevel);
    engine::PlayerPrefs::Save();
    world().LoadScene(scene);
}

void ChangeSceneScript::ChangeScene(int level) {
    ChangeScene(LevelScene(level));
}

void ChangeSceneScript::gotoOfficialSite() {
    engine::UrlOpener::Open(officialSite);
}

}  // namespace diamond_levels
