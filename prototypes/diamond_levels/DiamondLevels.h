#pragma once
// The levels: each one's direction cycle and extra speeds, and the layout
// the scenes are built from (the figure's path, on which the diamonds lie,
// the step budget and the speed).
#include <vector>

#include "platform/engine/Math.h"

namespace diamond_levels {

inline constexpr int kLevelCount = 7;

struct DirectionTable {
    std::vector<engine::Vector3> arrows;
    std::vector<int> speedDeltas;
};

// The direction cycle and extra speeds of a level (any level without its
// own table: left, forward, right, back, no extras).
DirectionTable DirectionsFor(int level);

struct LevelLayout {
    int stepsLeft = 0;
    float speed = 3;
    // The path a won game runs: its corners, from the start.
    std::vector<engine::Vector3> corners;
    // Where the diamonds lie: along the path, away from its corners.
    std::vector<engine::Vector3> diamonds;
    // The box the terminators fence in.
    engine::Vector3 min, max;
};

// The layout of level 1 .. kLevelCount: each leg of the path runs along the
// direction that the next tap selects.
LevelLayout LayoutFor(int level);

}  // namespace diamond_levels
