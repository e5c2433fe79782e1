#include "board/layout/BoardSize.h"

#include <algorithm>
#include <cmath>

#include "board/layout/LetterMap.h"
#include "platform/text/Graphemes.h"

namespace {

constexpr int kPanelHeight = 1200;
constexpr int kPanelWidth = 924;
// Any count from 120 on gives the full board; the bound keeps rows * cols small.
constexpr int kMostLetters = 1 << 20;

float RoomFactor(int letters, int lastPlayingLevelOrder) {
    if (lastPlayingLevelOrder <= 1) return 1.3f;
    return letters > 49 ? 1.2f : 1.1f;
}

}  // namespace

BoardSize BoardSize::CalLetterSize(const std::vector<std::string>& levelWords,
                                   int lastPlayingLevelOrder, int offset) {
    int letters = 0;
    for (const std::string& word : levelWords)
        letters += static_cast<int>(engine::Graphemes::Count(word));
    return ForLetterCount(letters, lastPlayingLevelOrder, offset);
}

BoardSize BoardSize::ForLetterCount(int letters, int lastPlayingLevelOrder, int offset) {
    letters = std::clamp(letters, 0, kMostLetters);
    int rows = static_cast<int>(std::lround(std::sqrt(static_cast<double>(letters))));
    // An offset as large as the rows would start with no columns, and the
    // growth below would then never make room: keep at least one column.
    int cols = std::max(rows - offset, 1);
    const float needed = RoomFactor(letters, lastPlayingLevelOrder) * static_cast<float>(letters);
    while (needed >= static_cast<float>(rows * cols)) {
        if (rows > cols + offset)
            ++cols;
        else
            ++rows;
    }
    BoardSize size;
    size.curHeight = std::clamp(rows, 1, LetterMap::kRows);
    size.curWidth = std::clamp(cols, 1, LetterMap::kColumns);
    size.letterSize =
        static_cast<float>(std::min(kPanelHeight / size.curHeight, kPanelWidth / size.curWidth));
    return size;
}
