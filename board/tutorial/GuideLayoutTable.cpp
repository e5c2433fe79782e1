/*
 * Turns a language prefix into the cells of the three tutorial words in two steps: LayoutFor
 * searches the prefix list for a layout, and CellsOf uses that layout's enum value as an index
 * into the cell table. The table's entries must therefore stay in the order of the Layout enum.
 */
#include "board/tutorial/GuideLayoutTable.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Layout = GuideLayoutTable::Layout;
using Cells = GuideLayoutTable::Cells;

struct PrefixRow {
    std::string_view prefix;
    Layout layout;
};

// Every prefix not listed here takes L1 (among them us, sk, el, sv, fr, uk, nl, ro, fa).
constexpr PrefixRow kPrefixes[] = {
    {"th", Layout::L2}, {"no", Layout::L2},

    {"bg", Layout::L3}, {"ur", Layout::L3}, {"pl", Layout::L3},
    {"cs", Layout::L3}, {"da", Layout::L3}, {"hi", Layout::L3},

    {"kk", Layout::L4}, {"hu", Layout::L4},

    {"bn", Layout::L5}, {"es", Layout::L5}, {"it", Layout::L5},
    {"lt", Layout::L5}, {"pt", Layout::L5},

    {"id", Layout::L6}, {"sl", Layout::L6}, {"sr", Layout::L6},
    {"tr", Layout::L6}, {"ru", Layout::L6}, {"hr", Layout::L6},
    {"ms", Layout::L6}, {"de", Layout::L6}, {"fi", Layout::L6},

    {"az", Layout::L7},

    {"ar", Layout::L8},
};

// Built on the first call and kept for the rest of the program, so the references handed out stay
// valid. Within a layout no cell is used twice, and consecutive cells of a word share a side; a
// new layout must keep both, or two letters would claim one cell or a word's path would break.
const std::array<Cells, 8>& Table() {
    static const std::array<Cells, 8> table = {{
        // L1: 4, 4, 5
        {{{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
          {{1, 0}, {1, 1}, {1, 2}, {2, 2}},
          {{0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}}},
        // L2: 4, 4, 4
        {{{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
          {{1, 0}, {1, 1}, {1, 2}, {2, 2}},
          {{0, 2}, {0, 3}, {1, 3}, {2, 3}}}},
        // L3: 4, 3, 4
        {{{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
          {{1, 1}, {1, 2}, {2, 2}},
          {{0, 2}, {0, 3}, {1, 3}, {2, 3}}}},
        // L4: 5, 3, 5
        {{{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
          {{2, 2}, {2, 3}, {3, 3}},
          {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}}},
        // L5: 4, 3, 5
        {{{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
          {{1, 1}, {1, 2}, {2, 2}},
          {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}}},
        // L6: 5, 4, 5
        {{{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
          {{2, 1}, {2, 2}, {2, 3}, {3, 3}},
          {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}}},
        // L7: 4, 4, 7
        {{{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
          {{1, 0}, {1, 1}, {1, 2}, {2, 2}},
          {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}}},
        // L8: 4, 5, 6
        {{{{4, 2}, {4, 1}, {4, 0}, {3, 0}},
          {{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}},
          {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}}},
    }};
    return table;
}

}  // namespace

GuideLayoutTable::Layout GuideLayoutTable::LayoutFor(std::string_view prefix) {
    // Drops one trailing underscore, so "th_" is searched as "th" and gives L2. The empty test
    // comes first because back() on an empty view is undefined.
    if (!prefix.empty() && prefix.back() == '_') prefix.remove_suffix(1);
    const auto* row = std::find_if(std::begin(kPrefixes), std::end(kPrefixes),
                                   [prefix](const PrefixRow& r) { return r.prefix == prefix; });
    // The match is exact and case-sensitive; "us" is not listed and so ends up at L1.
    return row == std::end(kPrefixes) ? Layout::L1 : row->layout;
}

const GuideLayoutTable::Cells& GuideLayoutTable::CellsOf(Layout layout) {
    // The index is not checked, so only the named Layout values may be passed: L1 reads entry 0
    // and L8 entry 7.
    return Table()[static_cast<size_t>(layout)];
}
