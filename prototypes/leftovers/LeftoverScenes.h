#pragma once
// The scenes that carry the leftover components, built in code: "Splash"
// (the first), "Menu", "test_Scene" (a rolling ball with two cameras) and
// "Catch" (a 2D catch game).
#include "platform/engine/SceneTable.h"

namespace leftovers {

engine::SceneTable Scenes();

inline constexpr const char* kDropTemplate = "Leftovers/Drop";
inline constexpr const char* kSplashTemplate = "Leftovers/Splash";

}  // namespace leftovers
