#pragma once
// The lane runner's one scene, built in code: "Run".
#include "platform/engine/SceneTable.h"

namespace lane_runner {

engine::SceneTable Scenes();

inline constexpr const char* kHitEffectTemplate = "LaneRunner/HitEffect";
// How far the track's pickups reach (units along z).
inline constexpr float kTrackLength = 1200;

}  // namespace lane_runner
