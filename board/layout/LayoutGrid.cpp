/*
 * Resets every cell, then marks the board at the graph's top left and numbers its free cells.
 */
#include "board/layout/LayoutGrid.h"

#include <algorithm>

void LayoutGrid::MakeEmpty(int rows, int columns) {
    rows_ = std::clamp(rows, 0, LetterMap::kRows);
    columns_ = std::clamp(columns, 0, LetterMap::kColumns);
    // The border keeps this default, Wall, since the loops below skip it.
    cells_.fill(Cell{});
    int slot = 0;
    for (int row = 0; row < LetterMap::kRows; ++row) {
        for (int column = 0; column < LetterMap::kColumns; ++column) {
            Cell& cell = cells_[Index(row, column)];
            const bool inBoard = row < rows_ && column < columns_;
            cell.kind = inBoard ? Kind::Free : Kind::Outside;
            // At most 13 * 12 - 1 = 155, so it fits a byte.
            if (inBoard) cell.slot = static_cast<uint8_t>(slot++);
        }
    }
}
