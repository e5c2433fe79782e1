/*
 * Spreads points evenly on a unit circle, starting at (0, 1).
 */
#include "toolkit/scaling/RoundPositionCalculator.h"

#include <cmath>

std::vector<engine::Vector2> RoundPositionCalculator::positionForItemCount(int itemCnt) {
    std::vector<engine::Vector2> out;
    if (itemCnt < 1) return out;
    out.reserve(itemCnt);
    for (int i = 0; i < itemCnt; ++i) {
        const float degrees = 360.0f / static_cast<float>(itemCnt) * static_cast<float>(i);
        const float radians = degrees * 0.017453292f;
        // The negated sine makes four items run (0, 1), (-1, 0), (0, -1), (1, 0), up to rounding.
        out.emplace_back(-std::sin(radians), std::cos(radians));
    }
    return out;
}
