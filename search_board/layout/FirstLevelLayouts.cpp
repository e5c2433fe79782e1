/*
 * Finds the fixed first-level layout of a language by scanning a table whose rows can serve
 * several languages. The code is lower-cased and stripped of underscores first; the first row
 * listing it wins.
 */
#include "search_board/layout/FirstLevelLayouts.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "board/marks/Direction.h"

namespace {

using Layout = FirstLevelLayouts::Layout;

constexpr int E = Direction::EAST;
constexpr int S = Direction::SOUTH;
constexpr int W = Direction::WEST;
constexpr int N = Direction::NORTH;
constexpr int NE = Direction::NORTH_EAST;

// The array is sized for the longest list, 19 codes; shorter lists leave empty views in the
// remaining slots.
struct Row {
    std::array<std::string_view, 19> codes;
    Layout layout;
};

// Words share corners here: a four-letter second word runs from (3, 3) to (0, 3), where the third
// word starts, so those letters must agree.
const Layout kDefault{4, {{{0, 0, E}, {3, 3, W}, {0, 3, NE}}}};

const Row kRows[] = {
    {{"es"}, {5, {{{0, 0, E}, {4, 4, W}, {0, 4, NE}}}}},
    {{"id", "kk", "sk", "el", "bn", "sl", "ur", "sr", "it", "tr", "sv", "hr", "ms", "fr", "fi",
      "lt", "pt", "uk", "fa"},
     {5, {{{0, 0, E}, {4, 4, N}, {0, 4, NE}}}}},
    {{"th", "ar"}, {6, {{{0, 0, E}, {5, 5, N}, {0, 5, NE}}}}},
    {{"nl", "ro", "hi"}, {4, {{{0, 0, E}, {3, 3, N}, {0, 3, NE}}}}},
    {{"az"}, {5, {{{0, 0, E}, {3, 4, N}, {0, 4, NE}}}}},
    {{"pl"}, {4, {{{0, 0, E}, {0, 3, E}, {0, 3, NE}}}}},
    {{"da"}, {4, {{{0, 0, E}, {0, 3, N}, {0, 3, NE}}}}},
    {{"hu"}, {5, {{{0, 0, E}, {1, 4, N}, {4, 0, S}}}}},
    {{"de"}, {5, {{{0, 0, E}, {0, 4, N}, {4, 0, S}}}}},
    {{"ru"}, {5, {{{1, 0, E}, {4, 4, N}, {0, 0, S}}}}},
    {{"no"}, {4, {{{0, 3, E}, {0, 3, N}, {3, 3, N}}}}},
    {{"bg", "cs"}, {4, {{{0, 0, E}, {0, 0, S}, {3, 3, N}}}}},
};

}  // namespace

const FirstLevelLayouts::Layout& FirstLevelLayouts::For(std::string_view languageCode) {
    std::string code;
    for (char c : languageCode) {
        if (c != '_') code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Row& row : kRows) {
        // An empty code would match the unused slots of a short row, so it is turned away here.
        if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end() &&
            !code.empty()) {
            return row.layout;
        }
    }
    return kDefault;
}
