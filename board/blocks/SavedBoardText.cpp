/*
 * Turns a letter-block board and its colour order into text and reads them back. Write does no
 * checking. Parse splits the text at ';', each word part at ',' and each block at ' ', and passes
 * one set of used cells through its ParseWord calls so that clashes between words are found too.
 * The first failed check ends the parse, with its message in the optional error string. NamesLevel
 * is a looser test that can still answer for a board Parse refuses.
 */
#include "board/blocks/SavedBoardText.h"

#include <charconv>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/text/Graphemes.h"

namespace {

// Keeps empty pieces: "a;b;" split at ';' gives "a", "b" and "", and the empty text gives one
// empty piece. The views point into text, so its characters must outlive the result.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::optional<SavedBlock> ParseBlock(std::string_view field) {
    const std::vector<std::string_view> numbers = SplitAt(field, ' ');
    if (numbers.size() != 4) return std::nullopt;
    std::optional<int> values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = SavedBoardText::ParseInt(numbers[i]);
        if (!values[i]) return std::nullopt;
    }
    if (*values[0] > 1 || *values[1] > 1) return std::nullopt;
    return SavedBlock{*values[0] == 1, *values[1] == 1, *values[2], *values[3]};
}

bool SideBySide(const SavedBlock& a, const SavedBlock& b) {
    // The two distances must sum to 1: (0,1) to (0,2) gives 0 + 1 and passes, (0,1) to (1,2) gives
    // 1 + 1 and fails.
    return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

bool ParseWord(std::string_view part, const std::vector<std::string>& levelWords, int rows,
               int columns, std::set<std::pair<int, int>>& cells, SavedWord& out,
               std::string* error) {
    const std::vector<std::string_view> fields = SplitAt(part, ',');
    if (fields.size() < 3) return Fail(error, "a word part has no blocks: " + std::string(part));
    const std::optional<int> index = SavedBoardText::ParseInt(fields[1]);
    if (!index || *index >= static_cast<int>(levelWords.size())) {
        return Fail(error, "a word index is not a level word: " + std::string(fields[1]));
    }
    const std::string& word = levelWords[*index];
    if (fields[0] != word) return Fail(error, "the saved word differs from the level's: " + word);
    // Two fields are the word and its index, so CAT needs five fields. Letters are counted as
    // grapheme clusters, since one shown letter can take several bytes.
    if (fields.size() - 2 != engine::Graphemes::Count(word)) {
        return Fail(error, "the word's block count differs from its letters: " + word);
    }
    out.word = word;
    out.index = *index;
    for (size_t k = 2; k < fields.size(); ++k) {
        const std::optional<SavedBlock> block = ParseBlock(fields[k]);
        if (!block) return Fail(error, "an unreadable block field: " + std::string(fields[k]));
        if (block->row >= rows || block->column >= columns) {
            return Fail(error, "a block lies outside the board: " + std::string(fields[k]));
        }
        // insert reports false when the cell is already taken, by this word or by an earlier one,
        // because Parse passes the same set to each call.
        if (!cells.insert({block->row, block->column}).second) {
            return Fail(error, "two blocks share a cell: " + std::string(fields[k]));
        }
        if (!out.blocks.empty() && !SideBySide(out.blocks.back(), *block)) {
            return Fail(error, "the blocks of a word do not touch: " + word);
        }
        out.blocks.push_back(*block);
    }
    return true;
}

}  // namespace

std::optional<int> SavedBoardText::ParseInt(std::string_view text) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the length check rules out
    // overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" leaves end short of the
    // text. It accepts a leading minus, which is why '-' is tested apart.
    if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-') {
        return std::nullopt;
    }
    return value;
}

std::string SavedBoardText::Write(const SavedBoard& board) {
    std::string text;
    for (const SavedWord& word : board.words) {
        text += word.word + "," + std::to_string(word.index);
        for (const SavedBlock& b : word.blocks) {
            text += "," + std::to_string(b.found ? 1 : 0) + " " + std::to_string(b.hinted ? 1 : 0) +
                    " " + std::to_string(b.row) + " " + std::to_string(b.column);
        }
        text += ";";
    }
    text += std::to_string(board.colorIndex);
    return text;
}

std::optional<SavedBoard> SavedBoardText::Parse(std::string_view text,
                                                const std::vector<std::string>& levelWords,
                                                int rows, int columns, std::string* error) {
    if (text.empty()) {
        Fail(error, "no saved board");
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = SplitAt(text, ';');
    // Each word part ends with ';', so the colour slot stands last as one extra part: two words
    // give three parts.
    if (parts.size() != levelWords.size() + 1) {
        Fail(error, "the saved board does not have one part per level word");
        return std::nullopt;
    }
    SavedBoard board;
    const std::optional<int> slot = ParseInt(parts.back());
    if (!slot || *slot >= kColorSlots) {
        Fail(error, "the saved colour slot is unreadable: " + std::string(parts.back()));
        return std::nullopt;
    }
    board.colorIndex = *slot;
    std::set<std::pair<int, int>> cells;
    std::set<int> seen;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        SavedWord word;
        if (!ParseWord(parts[i], levelWords, rows, columns, cells, word, error))
            return std::nullopt;
        // The number of word parts equals the number of level words and no index repeats, so
        // together the two checks prove that no level word is left out.
        if (!seen.insert(word.index).second) {
            Fail(error, "a level word is saved twice: " + word.word);
            return std::nullopt;
        }
        board.words.push_back(std::move(word));
    }
    return board;
}

bool SavedBoardText::NamesLevel(std::string_view text,
                                const std::vector<std::string>& levelWords) {
    const std::vector<std::string_view> parts = SplitAt(text, ';');
    bool named = false;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::vector<std::string_view> fields = SplitAt(parts[i], ',');
        if (fields.size() < 2) continue;
        const std::optional<int> index = ParseInt(fields[1]);
        if (!index) continue;
        // One readable part that names another word settles the answer, even after earlier
        // matches. Unreadable parts are skipped, and a text without a readable part gives false.
        if (*index >= static_cast<int>(levelWords.size()) || fields[0] != levelWords[*index]) {
            return false;
        }
        named = true;
    }
    return named;
}

std::string SavedBoardText::WriteColorOrder(const std::vector<int>& order) {
    std::string text;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(order[i]);
    }
    return text;
}

std::optional<std::vector<int>> SavedBoardText::ParseColorOrder(std::string_view text) {
    std::vector<int> order;
    if (text.empty()) return order;
    for (std::string_view piece : SplitAt(text, ',')) {
        const std::optional<int> value = ParseInt(piece);
        if (!value) return std::nullopt;
        order.push_back(*value);
    }
    return order;
}
