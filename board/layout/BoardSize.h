#pragma once
// The letter-block board's dimensions for a level: rows and columns in use
// (at most 13 x 12) and the edge of one block in interface units.
#include <string>
#include <vector>

struct BoardSize {
    static constexpr float kDefaultLetterSize = 130.0f;

    int curHeight = 0;
    int curWidth = 0;
    float letterSize = kDefaultLetterSize;

    // Sizes the board from the letter count of the level's words (in code
    // points). `offset` is how many columns fewer than rows the sizing starts
    // with; the first level (order 1 or less) gets more room.
    static BoardSize CalLetterSize(const std::vector<std::string>& levelWords,
                                   int lastPlayingLevelOrder, int offset = 0);
    static BoardSize ForLetterCount(int letters, int lastPlayingLevelOrder, int offset = 0);

    bool operator==(const BoardSize&) const = default;
};
