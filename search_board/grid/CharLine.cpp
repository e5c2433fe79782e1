/*
 * Walks a straight line of grid points: the base class counts steps against the line's length, and
 * the template adds the unit step looked up by direction code. The factory turns a code into its
 * walker. The walk follows the code alone, so a code that disagrees with the two ends leads away
 * from the end point.
 */
#include "search_board/grid/CharLine.h"

#include <algorithm>
#include <cstdlib>

#include "board/marks/Direction.h"

// From (1, 2) to (4, 5) the gap is 3, so the walk gives four points; equal ends give a gap of 0
// and one point.
CharLine::CharLine(Point start, Point end)
    : mPoint(start), mGap(std::max(std::abs(end.x - start.x), std::abs(end.y - start.y))) {}

bool CharLine::Advance() {
    if (mIndex >= mGap) return false;
    if (mIndex == -1) {
        mIndex = 0;
        return true;
    }
    nextPoint();
    ++mIndex;
    return true;
}

template <int Code>
void StepCharLine<Code>::nextPoint() {
    mPoint.offset(Direction::DirPosArray[Code][0], Direction::DirPosArray[Code][1]);
}

// nextPoint is defined in this source file, so other files can link only the codes instantiated
// here.
template class StepCharLine<0>;
template class StepCharLine<1>;
template class StepCharLine<2>;
template class StepCharLine<3>;
template class StepCharLine<4>;
template class StepCharLine<5>;
template class StepCharLine<6>;
template class StepCharLine<7>;
template class StepCharLine<8>;

std::unique_ptr<CharLine> CharLine::newInstance(Point start, Point end, int direction) {
    switch (direction) {
        case Direction::INVALID:
            return std::make_unique<INVALIDCharLine>(start, end);
        case Direction::EAST:
            return std::make_unique<EastCharLine>(start, end);
        case Direction::SOUTH:
            return std::make_unique<SouthCharLine>(start, end);
        case Direction::WEST:
            return std::make_unique<WestCharLine>(start, end);
        case Direction::NORTH:
            return std::make_unique<NorthCharLine>(start, end);
        case Direction::SOUTH_EAST:
            return std::make_unique<SoutheastCharLine>(start, end);
        case Direction::NORTH_EAST:
            return std::make_unique<NortheastCharLine>(start, end);
        case Direction::SOUTH_WEST:
            return std::make_unique<SouthwestCharLine>(start, end);
        case Direction::NORTH_WEST:
            return std::make_unique<NorthwestCharLine>(start, end);
        default:
            return nullptr;
    }
}
