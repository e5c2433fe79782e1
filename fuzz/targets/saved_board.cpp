// The saved letter-block board ("WordBlock_CurrentLevelLayout") and its
// colour order ("WordBlock_WordColor"), read against a level.
//
// Input: four lines: the board's rows and columns ("3 3"), the level's words
// joined by ";", the board text, the colour order text.
#include <algorithm>
#include <charconv>
#include <string>

#include "board/blocks/SavedBoardText.h"
#include "board/layout/LetterMap.h"
#include "platform/text/SplitText.h"
#include "platform/text/Utf8.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "support/FuzzTarget.h"

namespace {

// Upper bound on the levels sampled from each content file, not on the total.
constexpr int kLevelsPerLanguage = 12;

// The level's words laid one per row from the left, some found, one hinted.
std::string BoardSeed(const WordLevel& level) {
    SavedBoard board;
    std::vector<int> order;
    size_t columns = 0;
    for (size_t w = 0; w < level.puzzleItems.size(); ++w) {
        const std::string word(level.puzzleItems[w]);
        const size_t letters = engine::Utf8::Length(word);
        columns = std::max(columns, letters);
        SavedWord saved{word, static_cast<int>(w), {}};
        // Rows cycle by three: found, hinted on the first letter, untouched. Five words give rows
        // 0 and 3 as found, so the order is {0, 3}.
        const bool found = w % 3 == 0;
        for (size_t k = 0; k < letters; ++k)
            saved.blocks.push_back({found, w % 3 == 1 && k == 0, static_cast<int>(w),
                                    static_cast<int>(k)});
        if (found) order.push_back(static_cast<int>(w));
        board.words.push_back(std::move(saved));
    }
    // A level larger than the grid gives an empty string, which Seeds skips; otherwise Dimension
    // would clamp its size and the board would be read against other dimensions than it was
    // written with.
    if (level.puzzleItems.size() > LetterMap::kRows || columns > LetterMap::kColumns) return {};
    // The remainder keeps the index below kColorSlots however many words are found.
    board.colorIndex = static_cast<int>(order.size()) % SavedBoardText::kColorSlots;
    std::string words;
    for (std::string_view word : level.puzzleItems)
        words += (words.empty() ? "" : ";") + std::string(word);
    return std::to_string(level.puzzleItems.size()) + " " + std::to_string(columns) + "\n" +
           words + "\n" + SavedBoardText::Write(board) + "\n" +
           SavedBoardText::WriteColorOrder(order);
}

void Seeds(fuzz::SeedWriter& seeds) {
    for (const auto& file : fuzz::ContentFiles("Data", "l.bytes")) {
        const auto levels = LevelData::ParseLevels(fuzz::UnpackedContent(file));
        for (int i = 0; i < kLevelsPerLanguage && i < static_cast<int>(levels.size()); ++i) {
            // Spreads the picks over the whole file: 120 levels give indices 0, 10, 20 up to 110.
            // As i stays below 12, the index stays below the level count.
            const std::string seed = BoardSeed(levels[static_cast<size_t>(i) * levels.size() /
                                                      kLevelsPerLanguage]);
            if (!seed.empty()) seeds.Add(seed);
        }
    }
    seeds.Add("3 3\nCAT;DOG\nCAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1\n1");
}

int Dimension(std::string_view text, int max) {
    // Starting from max means that text without a usable number gives max, since from_chars leaves
    // the value alone on failure. "0" and "-4" become 1, and "3x" gives 3.
    int value = max;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::clamp(value, 1, max);
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lines = engine::SplitText::SplitAtMost(input, '\n', 4);
    // Input that does not split into exactly four lines is passed over, not reported.
    if (!lines || lines->size() != 4) return 0;
    const auto dimensions = engine::SplitText::Split((*lines)[0], ' ');
    const int rows = Dimension(dimensions[0], LetterMap::kRows);
    // With no second number the empty text makes Dimension return the full column count.
    const int columns = Dimension(dimensions.size() > 1 ? dimensions[1] : "", LetterMap::kColumns);
    std::vector<std::string> words;
    for (std::string_view word : engine::SplitText::Split((*lines)[1], ';'))
        words.emplace_back(word);

    std::string error;
    const bool ofTheLevel = SavedBoardText::NamesLevel((*lines)[2], words);
    if (const auto board = SavedBoardText::Parse((*lines)[2], words, rows, columns, &error)) {
        // Boards are compared, not texts, so the input need not be spelled the way Write would
        // spell it.
        const auto again = SavedBoardText::Parse(SavedBoardText::Write(*board), words, rows, columns);
        fuzz::Check(again && *again == *board, "a board read back from its own text is the same");
        // A parsed board with words must also be recognised by NamesLevel. Boards without words,
        // and levels with kMaxSavedListEntries words or more, are exempt.
        fuzz::Check(ofTheLevel || board->words.empty() ||
                        words.size() >= GameData::kMaxSavedListEntries,
                    "a readable board of words is of the level");
    } else {
        fuzz::Check(!error.empty(), "a refused board says why");
    }
    // A refused colour order passes silently; only one that parses has to survive the round trip.
    if (const auto order = SavedBoardText::ParseColorOrder((*lines)[3])) {
        fuzz::Check(SavedBoardText::ParseColorOrder(SavedBoardText::WriteColorOrder(*order)) ==
                        order,
                    "a colour order read back from its own text is the same");
    }
    return 0;
}
