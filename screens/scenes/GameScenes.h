#pragma once
// The game's scenes, built in code: the loading scene (the first one) and
// "Scene/main", and the templates they use (one coin of the coin flights).
// The application registers them with the world and opens the first one.
#include "platform/engine/World.h"

namespace screens {

inline constexpr const char* kLoadingScene = "Scene/loading";
inline constexpr const char* kMainScene = "Scene/main";

void RegisterGameScenes(engine::World& world);
// The scene the game opens with.
const char* FirstScene();

}  // namespace screens
