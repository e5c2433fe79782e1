#pragma once
// The tank duel's scene, built in code: "Duel".
#include "platform/engine/SceneTable.h"

namespace tank_duel {

engine::SceneTable Scenes();

}  // namespace tank_duel
