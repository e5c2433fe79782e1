#pragma once
// The stone shooter's scenes, built in code: one scene, "StoneShooter".
#include "platform/engine/SceneTable.h"

namespace stone_shooter {

engine::SceneTable Scenes();

// Stable names of the scene's objects.
inline constexpr const char* kSceneName = "StoneShooter";
inline constexpr const char* kBulletTemplate = "StoneShooter/Bullet";
inline constexpr const char* kStoneTemplate = "StoneShooter/Stone";

}  // namespace stone_shooter
