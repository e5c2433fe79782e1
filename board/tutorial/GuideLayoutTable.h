#pragma once
// The fixed cells of the first-play board: the first three level words sit on
// cells that depend only on the interface language, so that the first-play
// tutorial can point at known places. Eight layouts share the languages; a
// prefix with no layout of its own takes L1.
//
// Cells are (row, column) of the board's cell map, row 0 at the top; a word's
// cells are in path order (cell i carries letter i).
#include <array>
#include <string_view>
#include <vector>

class GuideLayoutTable {
  public:
    enum class Layout { L1, L2, L3, L4, L5, L6, L7, L8 };

    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };
    using WordCells = std::vector<Cell>;
    static constexpr int kWords = 3;
    using Cells = std::array<WordCells, kWords>;

    // The layout of a language prefix, with or without its underscore ("us_", "us").
    static Layout LayoutFor(std::string_view prefix);
    // The cells of the three tutorial words of a layout.
    static const Cells& CellsOf(Layout layout);
    static const Cells& CellsFor(std::string_view prefix) { return CellsOf(LayoutFor(prefix)); }
};
