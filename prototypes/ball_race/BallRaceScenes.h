#pragma once
// The ball race's one scene, built in code: "Race".
#include "platform/engine/SceneTable.h"

namespace ball_race {

engine::SceneTable Scenes();

}  // namespace ball_race
