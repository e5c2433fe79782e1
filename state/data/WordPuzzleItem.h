#pragma once
// A word placed on a grid at a row and column, in one direction.
#include <string>

enum class PuzzleDirection { Horizontal = 0, Vertical = 1 };

struct WordPuzzleItem {
    std::string puzzle;
    int row = 0;
    int column = 0;
    PuzzleDirection direction = PuzzleDirection::Horizontal;
};
