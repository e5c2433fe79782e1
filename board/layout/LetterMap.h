#pragma once
// The fixed 13 rows x 12 columns of cells of the letter-block board, row 0 at
// the top, column 0 at the left. Cells live in place, so a map can be copied
// and cleared without touching the heap beyond its own storage; a copy
// re-points every neighbour reference at its own cells.
#include <array>
#include <span>

#include "board/layout/LetterVertex.h"

class LetterMap {
  public:
    static constexpr int kRows = 13;
    static constexpr int kColumns = 12;
    static constexpr int kCells = kRows * kColumns;

    // Every cell made with its row and column; no neighbour lists yet
    // (LetterGraph::GetLetterMap builds them).
    LetterMap();
    LetterMap(const LetterMap& other);
    LetterMap& operator=(const LetterMap& other);

    std::span<LetterVertex, kColumns> operator[](int row) {
        return std::span<LetterVertex, kColumns>(cells_.data() + row * kColumns, kColumns);
    }
    std::span<const LetterVertex, kColumns> operator[](int row) const {
        return std::span<const LetterVertex, kColumns>(cells_.data() + row * kColumns, kColumns);
    }
    LetterVertex& At(int row, int column) { return cells_[row * kColumns + column]; }
    const LetterVertex& At(int row, int column) const { return cells_[row * kColumns + column]; }
    static bool Contains(int row, int column) {
        return row >= 0 && row < kRows && column >= 0 && column < kColumns;
    }

    // All cells, row by row.
    std::span<LetterVertex, kCells> cells() { return cells_; }
    std::span<const LetterVertex, kCells> cells() const { return cells_; }

  private:
    void CopyFrom(const LetterMap& other);
    LetterVertex* Repoint(const LetterMap& other, const LetterVertex* cell);

    std::array<LetterVertex, kCells> cells_;
};
