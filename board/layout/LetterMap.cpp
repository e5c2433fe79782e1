/*
 * Copies a board graph by value, then turns each neighbour pointer in the copied cells, which
 * still points into the source map, into the address of the matching cell here.
 */
#include "board/layout/LetterMap.h"

LetterMap::LetterMap() {
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            At(row, column) = LetterVertex(row, column);
}

LetterMap::LetterMap(const LetterMap& other) {
    CopyFrom(other);
}

LetterMap& LetterMap::operator=(const LetterMap& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

void LetterMap::CopyFrom(const LetterMap& other) {
    cells_ = other.cells_;
    for (LetterVertex& cell : cells_) {
        for (LetterVertex*& neighbour : cell.OrderReachableVertex)
            neighbour = Repoint(other, neighbour);
        for (LetterVertex*& neighbour : cell.reachableVertex)
            neighbour = Repoint(other, neighbour);
        for (LetterVertex*& neighbour : cell.connectedVertex)
            neighbour = Repoint(other, neighbour);
    }
}

LetterVertex* LetterMap::Repoint(const LetterMap& other, const LetterVertex* cell) {
    if (cell == nullptr) return nullptr;
    // The distance from the source's first cell is the index in both maps: a neighbour at row 2,
    // column 3 gives 2 * 12 + 3 = 27, so cells_[27].
    return &cells_[static_cast<size_t>(cell - other.cells_.data())];
}
