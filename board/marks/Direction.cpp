/*
 * Turns pairs of grid points into direction codes, and codes into unit steps and screen angles.
 * The overloads that take two points classify the line with getDirection first, so a line that is
 * not straight ends with the zero step and zero angle of INVALID.
 */
#include "board/marks/Direction.h"

#include <cstdlib>

#include "board/marks/PutWay.h"

int Direction::getDirection(Point start, Point end) {
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    // Equal column and row distances: (2, 3) to (5, 0) gives dx 3, dy -3, hence NORTH_EAST, while
    // (2, 3) to (5, 1) matches no branch and is INVALID.
    const bool diagonal = std::abs(dx) == std::abs(dy);
    if (dx == 0 && dy < 0) return NORTH;
    if (dx > 0 && dy < 0 && diagonal) return NORTH_EAST;
    if (dx > 0 && dy == 0) return EAST;
    if (dx > 0 && dy > 0 && diagonal) return SOUTH_EAST;
    if (dx == 0 && dy > 0) return SOUTH;
    if (dx < 0 && dy > 0 && diagonal) return SOUTH_WEST;
    if (dx < 0 && dy == 0) return WEST;
    if (dx < 0 && dy < 0 && diagonal) return NORTH_WEST;
    return INVALID;
}

Point Direction::GetDirPoint(Point start, Point end) {
    return GetDirPoint(getDirection(start, end));
}

Point Direction::GetDirPoint(int dir) {
    if (!IsValidCode(dir)) return {0, 0};
    return {DirPosArray[dir][0], DirPosArray[dir][1]};
}

Point Direction::GetLastPoint(const PutWay& way, int len) {
    const Point step = GetDirPoint(way.dir);
    // The start already holds the first letter, so four letters SOUTH from (2, 1) end at (2, 4).
    return {way.x + step.x * (len - 1), way.y + step.y * (len - 1)};
}

int Direction::GetDirAngle(Point start, Point end) {
    return DirAngleArray[getDirection(start, end)];
}

int Direction::Opposite(int dir) {
    switch (dir) {
        case EAST:
            return WEST;
        case WEST:
            return EAST;
        case SOUTH:
            return NORTH;
        case NORTH:
            return SOUTH;
        case SOUTH_EAST:
            return NORTH_WEST;
        case NORTH_WEST:
            return SOUTH_EAST;
        case NORTH_EAST:
            return SOUTH_WEST;
        case SOUTH_WEST:
            return NORTH_EAST;
        default:
            return INVALID;
    }
}

int Direction::GetDirAngle(int dir, bool isRotated) {
    if (!IsValidCode(dir)) return 0;
    return DirAngleArray[isRotated ? Opposite(dir) : dir];
}
