#pragma once
// Snaps the key under the pointer to the nearest point on one of the eight
// lines through the drag's start key: the pointer's angle from the start
// (degrees, rows growing downward) picks the nearest of ANGLE_ARRAY (the first
// of equal distances), and the end keeps the pointer's column on a flat line
// and its row on a steep one. The result lies on a line through `start` (or is
// `start` itself) and may lie outside the grid.
#include <array>

#include "board/marks/Point.h"

class TargetPointModel {
  public:
    static constexpr std::array<int, 10> ANGLE_ARRAY = {0,    45,   90,  135, 180,
                                                        -180, -135, -90, -45, 0};
    static constexpr double kDegreesPerRadian = 57.29577951308232;

    static double radianToDegree(double radians) { return radians * kDegreesPerRadian; }
    static Point GetTargetPoint(Point startPoint, Point endPoint);
};
