#pragma once
// The diamond levels' scenes, built in code: "MainMenu" (the first) and
// "Level1" .. "Level7".
#include "platform/engine/SceneTable.h"

namespace diamond_levels {

engine::SceneTable Scenes();

}  // namespace diamond_levels
