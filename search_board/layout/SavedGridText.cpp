/*
 * Turns a placed grid into text and back, and judges whether a grid read back suits the level.
 * Write and Read mirror each other field by field, so a change to the order in one needs the same
 * change in the other. Read tests form alone; Check then holds the entries against the grid's size
 * and the level's words.
 */
#include "search_board/layout/SavedGridText.h"

#include <algorithm>

#include "board/marks/Direction.h"
#include "platform/text/Graphemes.h"
#include "platform/text/NumberText.h"
#include "platform/text/SplitText.h"

namespace {

constexpr float kStoredWeight = 2;

bool IsFillerKey(std::string_view key) {
    return key.starts_with(SavedGridText::kFillerPrefix);
}

}  // namespace

// Nothing is escaped, so keys and words must be free of both separators. The weight is not
// written; Read gives each entry kStoredWeight. An empty map gives empty text, which Read refuses.
std::string SavedGridText::Write(const WayMap& ways) {
    std::string text;
    for (const auto& [key, way] : ways) {
        if (!text.empty()) text += kEntrySeparator;
        text += key;
        text += kFieldSeparator;
        text += way.word;
        text += kFieldSeparator;
        text += std::to_string(way.x);
        text += kFieldSeparator;
        text += std::to_string(way.y);
        text += kFieldSeparator;
        text += std::to_string(way.dir);
    }
    return text;
}

// All or nothing: one malformed entry, unparsable number or repeated key gives nullopt, not a
// partial map.
std::optional<WayMap> SavedGridText::Read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    WayMap ways;
    for (std::string_view entry : engine::SplitText::Split(text, kEntrySeparator)) {
        const std::vector<std::string_view> fields = engine::SplitText::Split(entry, kFieldSeparator);
        if (fields.size() != 5 || fields[0].empty() || fields[1].empty()) return std::nullopt;
        const std::optional<int> x = engine::NumberText::TryParseInt(fields[2]);
        const std::optional<int> y = engine::NumberText::TryParseInt(fields[3]);
        const std::optional<int> dir = engine::NumberText::TryParseInt(fields[4]);
        if (!x || !y || !dir) return std::nullopt;
        if (!ways.Add(std::string(fields[0]),
                      PutWay(std::string(fields[1]), *x, *y, *dir, kStoredWeight))) {
            return std::nullopt;
        }
    }
    return ways;
}

// Returns the first misfit as a message, or empty text when the grid fits. A level word absent
// from the map is no misfit, since placement can leave a word out.
std::string SavedGridText::Check(const WayMap& ways, int columns, int rows,
                                 const std::vector<std::string>& levelWords) {
    if (columns <= 0 || rows <= 0) return "the grid has no cells";
    // The letter code of each cell, 0 while uncovered; fillers mark theirs apart.
    std::vector<char32_t> cells(static_cast<size_t>(columns) * rows, 0);
    std::vector<bool> filler(cells.size(), false);
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows; };
    for (const auto& [key, way] : ways) {
        const bool isFiller = IsFillerKey(key);
        // A filler must carry INVALID, a word a code from EAST up to but not including kCount.
        if (isFiller ? way.dir != Direction::INVALID
                     : (way.dir < Direction::EAST || way.dir >= Direction::kCount)) {
            return "entry " + key + " has the direction " + std::to_string(way.dir);
        }
        const std::vector<std::string> letters = engine::Graphemes::Split(way.word);
        if (isFiller && letters.size() != 1) return "filler " + key + " is not one letter";
        if (!isFiller) {
            if (key != way.word) return "entry " + key + " holds the word " + way.word;
            if (std::find(levelWords.begin(), levelWords.end(), way.word) == levelWords.end()) {
                return "the word " + way.word + " is not a word of the level";
            }
        }
        // For a filler the step has no effect, as its single letter has index 0. A three-letter
        // word at x 2 with step (1, 0) needs columns 2, 3 and 4, so it leaves a grid of 4 columns.
        const Point step = Direction::GetDirPoint(way.dir);
        for (size_t i = 0; i < letters.size(); ++i) {
            const int x = way.x + step.x * static_cast<int>(i);
            const int y = way.y + step.y * static_cast<int>(i);
            if (!inside(x, y)) {
                return "entry " + key + " leaves the grid at " + Point(x, y).ToString();
            }
            const size_t cell = static_cast<size_t>(y) * columns + x;
            const char32_t code = engine::Graphemes::Code(letters[i]);
            // Words may cross where their codes agree; a filler shares its cell with nothing,
            // whichever entry comes first in the map.
            if (cells[cell] != 0 && (isFiller || filler[cell] || cells[cell] != code)) {
                return "two letters share the cell " + Point(x, y).ToString();
            }
            cells[cell] = code;
            filler[cell] = isFiller;
        }
    }
    if (std::find(cells.begin(), cells.end(), char32_t{0}) != cells.end()) {
        return "a cell of the grid has no letter";
    }
    return {};
}
