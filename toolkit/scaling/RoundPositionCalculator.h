#pragma once
// Evenly spaced points on the unit circle: the first at the top (0, 1), the
// rest following counter-clockwise.
#include <vector>

#include "platform/engine/Math.h"

class RoundPositionCalculator {
  public:
    // itemCnt points; none for a count below 1.
    static std::vector<engine::Vector2> positionForItemCount(int itemCnt);
};
