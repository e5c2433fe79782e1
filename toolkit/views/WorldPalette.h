#pragma once
// The colours of the mini-games' 3D and 2D worlds: one per kind of object,
// the same in every game, picked to stay apart from each other and from the
// ground under the scenes' light. Shapes take their kind's colour (maybe a
// little lighter or darker for a part of the same object); the backdrop
// colours sit behind the world.
#include <cstdint>

#include "platform/engine/Math.h"

namespace world_palette {

enum class Kind {
    Player,      // what the player moves
    Enemy,       // what hurts or chases the player
    Pickup,      // coins, diamonds, power-ups: what is collected
    Projectile,  // shells, missiles, stones in flight, the ball in play
    Obstacle,    // what blocks the way or must be dodged
    Ground,      // floors, roads, pool decks
    Wall,        // borders and walls
    Goal,        // finish lines, targets, goals
    TeamA,       // the first side of a two-sided game
    TeamB,       // the second side
    Water,       // a pool or lake
    Accent,      // markers, arrows, highlights
};

constexpr uint32_t Rgb(Kind kind) {
    switch (kind) {
        case Kind::Player:
            return 0x2f7ff0;
        case Kind::Enemy:
            return 0xd8383f;
        case Kind::Pickup:
            return 0xffc92e;
        case Kind::Projectile:
            return 0xff7a1c;
        case Kind::Obstacle:
            return 0x7d5aa8;
        case Kind::Ground:
            return 0x8fa382;
        case Kind::Wall:
            return 0x5f6776;
        case Kind::Goal:
            return 0x2ccf78;
        case Kind::TeamA:
            return 0xf0525a;
        case Kind::TeamB:
            return 0x2c45c8;
        case Kind::Water:
            return 0x3f9fd2;
        case Kind::Accent:
            return 0xf4f1e8;
    }
    return 0xff00ff;
}

constexpr engine::Color Of(Kind kind, float alpha = 1) {
    const uint32_t rgb = Rgb(kind);
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

// The same kind lighter (amount > 0, towards white) or darker (< 0), for a
// second part of one object: a turret on a hull, a visor on a head.
constexpr engine::Color Shade(Kind kind, float amount) {
    const engine::Color c = Of(kind);
    if (amount >= 0)
        return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, 1};
    const float k = 1 + amount;
    return {c.r * k, c.g * k, c.b * k, 1};
}

// Behind the world: an open sky for the outdoor games, a deep night for the
// flat 2D boards.
constexpr engine::Color kSky{0.62f, 0.79f, 0.92f, 1};
constexpr engine::Color kNight{0.07f, 0.09f, 0.14f, 1};

}  // namespace world_palette
