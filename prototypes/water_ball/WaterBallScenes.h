#pragma once
// The water-ball scenes, built in code: "Splash" (the first) and "master"
// (the match), with the "Singletons" template and the players' axes.
#include "platform/engine/SceneTable.h"

namespace engine {
class InputMap;
}

namespace water_ball {

engine::SceneTable Scenes();

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMatchScene = "master";

// The axes of swimmer n (1 .. 4): "Horizontal1", "Vertical1", "Shoot1", "Turbo1".
void DefineAxes(engine::InputMap& input);

}  // namespace water_ball
