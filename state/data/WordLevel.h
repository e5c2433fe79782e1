#pragma once
// One level of the level file: its words in file order, its name (the theme
// shown above the board) and its 1-based position in the file.
#include <string>
#include <vector>

class WordLevel {
  public:
    std::string LevelName;
    std::vector<std::string> puzzleItems;
    int order = 0;

    bool operator==(const WordLevel&) const = default;
};
