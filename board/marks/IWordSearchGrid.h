#pragma once
// What the marks, the hint dot and the play screen need of the word-search
// board, which lives in a layer above: a world service of that board's grid.
// Without it there is no such board, and every query reads as "nothing there"
// (no key, colour -1, key size 0, no placement).
//   GetLetter(x, y)        - the rectangle of the key at grid point (x, y), or null;
//   FirstKeyOfWord(word)   - the rectangle of the key of the word's first letter, or null;
//   EntryColorIndex(word)  - the palette index of the word's entry in the
//                            target-word list; -1 when it has none;
//   MarkFirstKeyHinted(word, colorIndex) - the first key takes that hint colour
//                            and turns its letter white;
//   KeySize()              - the edge of one key;
//   FindBackWay(word)      - the word's placement on the grid, if it has one.
// Key rectangles are read by their anchored positions, so the keys and the
// marks' root (LinesController::LinesRoot) must share one frame of reference.
#include <optional>
#include <string>

#include "board/marks/PutWay.h"

namespace engine {
class Transform;
}

class IWordSearchGrid {
  public:
    virtual ~IWordSearchGrid() = default;
    virtual engine::Transform* GetLetter(int x, int y) = 0;
    virtual engine::Transform* FirstKeyOfWord(const std::string& word) = 0;
    virtual int EntryColorIndex(const std::string& word) = 0;
    virtual void MarkFirstKeyHinted(const std::string& word, int colorIndex) = 0;
    virtual float KeySize() = 0;
    virtual std::optional<PutWay> FindBackWay(const std::string& word) = 0;
};
