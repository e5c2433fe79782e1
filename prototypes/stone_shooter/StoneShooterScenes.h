#pragma once
// The stone shooter's scenes, built in code: one scene, "StoneShooter".
#include "platform/engine/SceneTable.h"
#include "prototypes/stone_shooter/Settings.h"

namespace stone_shooter {

engine::SceneTable Scenes();
// The scene with the designer's values given.
void BuildScene(engine::World& world, const SciptableObjects::GeneralSettings& general,
                const SciptableObjects::PlayerSettings& player);

// Stable names of the scene's objects.
inline constexpr const char* kSceneName = "StoneShooter";
inline constexpr const char* kBulletTemplate = "StoneShooter/Bullet";
inline constexpr const char* kStoneTemplate = "StoneShooter/Stone";

}  // namespace stone_shooter
