#pragma once
// The networked click-to-move scene, built in code: "VrScene".
#include "platform/engine/SceneTable.h"

namespace click_to_move {

engine::SceneTable Scenes();

}  // namespace click_to_move
