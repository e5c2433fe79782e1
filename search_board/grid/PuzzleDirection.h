#pragma once
// An older orientation enumeration of the word-search board and its
// conversions; kept for the board's data, nothing calls them.
enum class PuzzleDirection { Horizontal = 0, Vertical = 1 };

class PuzzleDirectionTool {
  public:
    static int enumToInt(PuzzleDirection direction) { return static_cast<int>(direction); }
    // Vertical for 1, Horizontal for every other number.
    static PuzzleDirection intToEnum(int i) {
        return i == 1 ? PuzzleDirection::Vertical : PuzzleDirection::Horizontal;
    }
};
