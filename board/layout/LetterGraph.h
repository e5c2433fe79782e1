#pragma once
// The holder of the current letter-block board's graph. letterMap is
// replaced by every generation, shuffle and tutorial layout; a restored board
// writes its cells into it. A world's teardown puts it back to a plain map.
#include "board/layout/LetterMap.h"

class LetterGraph {
  public:
    static LetterMap letterMap;

    // A fresh graph: all cells row by row, then each cell's neighbour lists
    // (drawn in random order), row by row.
    static LetterMap GetLetterMap();
    // Makes `map` a fresh graph in place, as GetLetterMap would (every cell
    // emptied, block links cleared, neighbour orders drawn anew).
    static void Rebuild(LetterMap& map);
    // letterMap = GetLetterMap(); the board controller calls it before its first frame.
    static void Init();
    // Empties every cell of the map.
    static void Clear(LetterMap& map);
    // A deep copy of a map (neighbours pointing into the copy).
    static LetterMap Clone(const LetterMap& map) { return map; }
};
