#pragma once
// The eight straight directions of the word-search grid and their tables.
// Codes are stored in saved layouts and carried by placements, keys and
// strokes; 5 to 8 are the diagonals. Rows grow downward, so SOUTH is +1 in y.
// Screen angles are degrees counter-clockwise with 0 pointing right.
//
// Every lookup by code treats a code outside 0..8 as INVALID (no step, angle
// 0) rather than reading past the tables.
#include <array>

#include "board/marks/Point.h"

class PutWay;

class Direction {
  public:
    Direction() = delete;

    static constexpr int INVALID = 0;
    static constexpr int EAST = 1;
    static constexpr int SOUTH = 2;
    static constexpr int WEST = 3;
    static constexpr int NORTH = 4;
    static constexpr int SOUTH_EAST = 5;
    static constexpr int NORTH_EAST = 6;
    static constexpr int SOUTH_WEST = 7;
    static constexpr int NORTH_WEST = 8;
    static constexpr int kCount = 9;

    // Angle of each code.
    static constexpr std::array<int, kCount> DirAngleArray = {0,   0,  -90,  180, 90,
                                                              -45, 45, -135, 135};
    // Unit step (dx, dy) of each code.
    static constexpr std::array<std::array<int, 2>, kCount> DirPosArray = {{
        {0, 0},
        {1, 0},
        {0, 1},
        {-1, 0},
        {0, -1},
        {1, 1},
        {1, -1},
        {-1, 1},
        {-1, -1},
    }};

    static constexpr bool IsValidCode(int dir) { return dir >= 0 && dir < kCount; }

    // The code of the straight line from start to end; INVALID for the same
    // point or for a line that is none of the eight.
    static int getDirection(Point start, Point end);
    // The unit step of getDirection(start, end).
    static Point GetDirPoint(Point start, Point end);
    // The unit step of a code.
    static Point GetDirPoint(int dir);
    // The point of the last letter of a word of `len` letters placed by `way`.
    static Point GetLastPoint(const PutWay& way, int len);
    // The angle of getDirection(start, end).
    static int GetDirAngle(Point start, Point end);
    // The angle of a code; turned (the grid rotated by 180 degrees), the angle
    // of the opposite direction. INVALID gives 0 either way.
    static int GetDirAngle(int dir, bool isRotated);
    // The opposite direction of a code (INVALID stays INVALID).
    static int Opposite(int dir);
};
