/*
 * Snaps a drag's end onto the nearest listed angle from its start, keeping the pointer's
 * coordinate on the longer axis and deriving the other.
 */
#include "search_board/line/TargetPointModel.h"

#include <cmath>

#include "search_board/line/NumericExtensions.h"

namespace {

// To the nearest whole number, halves to the even neighbour.
int RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return static_cast<int>(down) + 1;
    if (rest < 0.5) return static_cast<int>(down);
    return std::fmod(down, 2.0) == 0 ? static_cast<int>(down) : static_cast<int>(down) + 1;
}

}  // namespace

Point TargetPointModel::GetTargetPoint(Point startPoint, Point endPoint) {
    const double dx = endPoint.x - startPoint.x;
    const double dy = endPoint.y - startPoint.y;
    const double a = radianToDegree(std::atan2(dy, dx));
    double best = 2147483647.0;
    int v = 0;
    for (int entry : ANGLE_ARRAY) {
        const double distance = std::abs(entry - a);
        if (distance < best) {
            best = distance;
            v = entry;
        }
    }
    const int m = std::abs(v);
    const bool steep = !(std::abs(a) <= 45 || std::abs(a) >= 135);
    const double slope = std::tan(NumericExtensions::ToRadians(v));
    // From (1, 1) to (3, 2) the angle is about 27 degrees, nearest 45, so x stays 3 and y becomes
    // 1 + 2 = 3.
    if ((m < 46 || m > 134) && !steep) {
        return {endPoint.x, startPoint.y + RoundHalfEven(slope * dx)};
    }
    // Vertical is handled apart because the tangent is useless at 90 degrees. The steep diagonals
    // left have slope 1 or -1, which equals its own inverse, so it can multiply dy.
    if (m == 90) return {startPoint.x, endPoint.y};
    return {startPoint.x + RoundHalfEven(slope * dy), endPoint.y};
}
