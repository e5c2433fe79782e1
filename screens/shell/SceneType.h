#pragma once
// The screen states of the main scene.
#include <cstdint>

enum class SceneType : int32_t {
    Home = 0,
    GamePlay = 1,
    GameComplete = 2,
    LevelSelect = 3,
    ChapterSelect = 4,
    IAP = 5,
    Undefined = 6,
};

inline constexpr int kSceneTypeCount = 7;

inline constexpr int SceneIndex(SceneType type) {
    return static_cast<int>(type);
}
