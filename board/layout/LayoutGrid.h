#pragma once
// The layout generator's working board: one small record per cell of the
// 13 x 12 graph, with a border of wall cells all round, so that a walk finds
// a cell's neighbours by adding a fixed step to its index and never leaves the
// array. The whole grid is under two kilobytes, so it stays in the first
// cache level and is cleared and kept as a candidate by plain copies.
//
// Cells keep what the walk and the checks need: free or taken (and whether a
// free cell lies inside the board in use), the owning word, the letter
// position in the level (LevelLetters), and the directions not yet taken out
// of the cell by the current walk.
#include <array>
#include <cstdint>

#include "board/layout/DirectionChoice.h"
#include "board/layout/LetterMap.h"

class LayoutGrid {
  public:
    // Bit 0 is clear for the free kinds.
    enum class Kind : uint8_t {
        Free = 0,     // inside the board, free
        Taken = 1,    // inside the board, holds a letter
        Outside = 2,  // in the graph but outside the board: always free, never walked onto
        Wall = 3,     // the border around the graph
    };
    static constexpr uint8_t kNone = 0xFF;
    static constexpr int kStride = LetterMap::kColumns + 2;
    static constexpr int kSize = (LetterMap::kRows + 2) * kStride;
    // Index steps of the four directions.
    static constexpr std::array<int, 4> kStep{-1, 1, -kStride, kStride};

    struct Cell {
        Kind kind = Kind::Wall;
        uint8_t owner = kNone;  // word index
        uint8_t pos = kNone;    // letter position in the level
        uint8_t slot = 0;       // a free cell's place in the walk's list of free cells
        DirectionSet directions;
    };
    using Cells = std::array<Cell, kSize>;

    static constexpr int Index(int row, int column) { return (row + 1) * kStride + column + 1; }

    // An empty board of rows x columns (at most 13 x 12) inside the graph;
    // free cells are numbered (slot) in row order.
    void MakeEmpty(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    Cell& operator[](int index) { return cells_[index]; }
    const Cell& operator[](int index) const { return cells_[index]; }
    Cells& cells() { return cells_; }
    const Cells& cells() const { return cells_; }

  private:
    int rows_ = 0;
    int columns_ = 0;
    Cells cells_{};
};
