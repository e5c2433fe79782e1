#pragma once
// The saved letter-block board as text ("WordBlock_CurrentLevelLayout") and
// the found-word colour order ("WordBlock_WordColor").
//
// Board text: one part per word, each ended by ";": the word, its index in the
// level's word list, then one field per block in letter order, each four
// integers separated by single blanks: found (1/0), hinted (1/0), row (0 =
// top), column (0 = left). After the last part the current colour slot.
//   CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1
// Colour order text: the indices of the found words in finding order, joined
// by ",".
//
// Parse checks the text against the level, so that a restored board is always
// winnable: every level word exactly once with its own letter count of
// blocks, every block inside the board and on a cell of its own, the blocks
// of a word side by side in letter order, integers without signs or other
// characters, and a colour slot 0 to 16. Any failure gives no board and an
// explanation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SavedBlock {
    bool found = false;
    bool hinted = false;
    int row = 0;
    int column = 0;

    bool operator==(const SavedBlock&) const = default;
};

struct SavedWord {
    std::string word;
    int index = 0;
    std::vector<SavedBlock> blocks;

    bool operator==(const SavedWord&) const = default;
};

struct SavedBoard {
    std::vector<SavedWord> words;  // in saved order
    int colorIndex = 0;

    bool operator==(const SavedBoard&) const = default;
};

class SavedBoardText {
  public:
    static constexpr int kColorSlots = 17;

    static std::string Write(const SavedBoard& board);
    // The board of `text` for a level with these words on a board of
    // rows x columns; nothing (and `error` set) when it does not fit.
    static std::optional<SavedBoard> Parse(std::string_view text,
                                           const std::vector<std::string>& levelWords, int rows,
                                           int columns, std::string* error = nullptr);

    // True when `text` is a board of the level with these words, damaged or
    // not: at least one of its word parts names the level's word at its
    // index, and no readable part names another word there.
    static bool NamesLevel(std::string_view text, const std::vector<std::string>& levelWords);

    static std::string WriteColorOrder(const std::vector<int>& order);
    // Nothing when a piece is not a whole number; the empty text is no entry.
    static std::optional<std::vector<int>> ParseColorOrder(std::string_view text);

    // A decimal integer without sign, blank or other character.
    static std::optional<int> ParseInt(std::string_view text);
};
