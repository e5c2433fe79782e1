#pragma once
// Where the first-play tutorial's finger runs in each step: the start (the
// first cell of the step's word), the turning point (the cell where its path
// first turns) and the end (its last cell), per step and interface language.
//
// A point (x, y) names the cell of column x and row R - 2 - y of the
// tutorial board (R, the board's row count, is 4 for the layouts of twelve
// letters or fewer and 5 for the others). Its anchored position is the
// centre of that cell measured from the bottom-left corner of a board of
// 231-unit cells: (x * 231 + 115.5, (y + 1) * 231 + 115.5).
#include <string_view>

#include "platform/engine/Math.h"

namespace GuideFingerPoints {

inline constexpr float kCellSize = 231;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Path {
    Point start;
    Point middle;
    Point end;
    bool operator==(const Path&) const = default;
};

// The points of `step` (1 to 3) for a language prefix with or without its
// underscore ("us_", "us"); a language without a row of its own takes the
// rows for every other prefix. A step outside 1 to 3 gives (0,0) thrice.
Path For(int step, std::string_view language);

engine::Vector2 AnchoredPosition(Point point);

}  // namespace GuideFingerPoints
