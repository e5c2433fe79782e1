#pragma once
// Points where the ball comes back into play, drawn from a rectangle of the
// water (x and y of the rectangle are the world's x and z).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "prototypes/water_ball/WaterBallTypes.h"

namespace water_ball {

class RespawnBehavior : public engine::Component {
  public:
    RespawnType DefaultRespawnType = RespawnType::Center;
    engine::Rect RespawnZone;

    engine::Vector2 Respawn();
    engine::Vector2 Respawn(RespawnType type);
    // The centre; anywhere; the left half; the right half (bounds included).
    engine::Vector2 RespawnCenter();
    engine::Vector2 RespawnRandom();
    engine::Vector2 RespawnRandomLeft();
    engine::Vector2 RespawnRandomRight();
};

}  // namespace water_ball
