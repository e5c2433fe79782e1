/*
 * Picks a point inside RespawnZone by the requested type, or by DefaultRespawnType when none is
 * given. Both Respawn overloads end in one of the four helpers, which only read the rectangle and
 * move nothing themselves.
 */
#include "prototypes/water_ball/RespawnBehavior.h"

#include "platform/engine/Random.h"

namespace water_ball {

engine::Vector2 RespawnBehavior::Respawn() {
    return Respawn(DefaultRespawnType);
}

engine::Vector2 RespawnBehavior::Respawn(RespawnType type) {
    switch (type) {
        case RespawnType::Center:
            return RespawnCenter();
        case RespawnType::Randomize:
            return RespawnRandom();
        case RespawnType::RandomizeLeftOnly:
            return RespawnRandomLeft();
        case RespawnType::RandomizeRightOnly:
            return RespawnRandomRight();
    }
    // A value that matches no case falls back to the centre.
    return RespawnCenter();
}

engine::Vector2 RespawnBehavior::RespawnCenter() {
    return RespawnZone.center();
}

engine::Vector2 RespawnBehavior::RespawnRandom() {
    return {engine::Random::Range(RespawnZone.xMin(), RespawnZone.xMax()),
            engine::Random::Range(RespawnZone.yMin(), RespawnZone.yMax())};
}

engine::Vector2 RespawnBehavior::RespawnRandomLeft() {
    // The halves meet at the centre's x: a zone from x -7 to 7 gives -7 to 0 here and 0 to 7 on
    // the right, with the full y range in both.
    return {engine::Random::Range(RespawnZone.xMin(), RespawnZone.center().x),
            engine::Random::Range(RespawnZone.yMin(), RespawnZone.yMax())};
}

engine::Vector2 RespawnBehavior::RespawnRandomRight() {
    return {engine::Random::Range(RespawnZone.center().x, RespawnZone.xMax()),
            engine::Random::Range(RespawnZone.yMin(), RespawnZone.yMax())};
}

}  // namespace water_ball
