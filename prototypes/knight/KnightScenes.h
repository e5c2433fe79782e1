#pragma once
// The knight sample scenes, built in code: "Level1" (the desert, the first),
// "Level2" (the cemetery) and "Aircraft".
#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/SceneTable.h"

namespace knight {

engine::SceneTable Scenes();
// The animation states of the knight and the skeletons: "Idle", "Walk",
// "Attack", "Damage" and "Dead", driven by the bools "isIdle", "isWalking",
// "isAttacking", "isDamage" and "isDead".
engine::ControllerPtr FighterController();

}  // namespace knight
