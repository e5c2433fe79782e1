#pragma once
// One candidate or final placement of a word on the word-search grid: the
// point of its first letter, its direction code (see Direction) and the
// generator's weight (lower is better).
#include <string>
#include <utility>

class PutWay {
  public:
    std::string word;
    int x = 0;
    int y = 0;
    int dir = 0;
    float weight = 0;

    PutWay() = default;
    PutWay(std::string placedWord, int atX, int atY, int direction, float placementWeight)
        : word(std::move(placedWord)), x(atX), y(atY), dir(direction), weight(placementWeight) {}
};
