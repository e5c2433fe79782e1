#pragma once
// One cell of the letter-block board's fixed 13 x 12 graph: the letter it
// holds, the word that owns it, and its orthogonal neighbours. Neighbours are
// addresses of cells of the same LetterMap; the map re-points them when it is
// copied, so a vertex is only meaningful inside its map.
#include <array>
#include <string>
#include <string_view>

#include "board/layout/FixedList.h"
#include "platform/engine/Random.h"

class LetterMap;
class WordBlocksLetter;

class LetterVertex {
  public:
    // Directions of OrderReachableVertex and of the walk.
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kUp = 2;
    static constexpr int kDown = 3;
    static constexpr int kDirections = 4;

    using NeighbourList = FixedList<LetterVertex*, kDirections>;
    using DirectionList = FixedList<int, kDirections>;
    static constexpr DirectionList kAllDirections{kLeft, kRight, kUp, kDown};

    LetterVertex() = default;
    LetterVertex(int row, int column);

    std::string letter;  // one letter (a grapheme cluster) as UTF-8; "" when empty
    // The number of `letter` (engine::Graphemes::Code, 0 when empty), kept by
    // Take, Free and Revert so that the layout checks compare numbers, not texts.
    // reachIndex is the resume position of the older neighbour-order walker;
    // the generator leaves it at -1.
    char32_t letterCode = 0;
    int belongIndex = -1;
    int wordIndex = 0;
    int reachIndex = -1;
    bool isRechable = true;
    int heightIndex = 0;
    int widthIndex = 0;
    NeighbourList reachableVertex;
    NeighbourList connectedVertex;
    std::array<LetterVertex*, kDirections> OrderReachableVertex{};
    DirectionList containDiretions;
    // The block view that shows this cell; not owned. The board links and
    // unlinks it, and Revert clears it.
    WordBlocksLetter* myWordBlockLetter = nullptr;

    // Builds the neighbour lists from the whole map: OrderReachableVertex by
    // direction, reachableVertex and connectedVertex in one random order.
    void Init(LetterMap& map);
    // The same, drawing the order from `random` (a copy of the shared state).
    void Init(LetterMap& map, engine::RandomState& random);
    // Empties the cell; the neighbour lists stay.
    void Revert() {
        myWordBlockLetter = nullptr;
        reachIndex = -1;
        Free();
        RevertDiretionList();
    }
    void RevertDiretionList() { containDiretions = kAllDirections; }

    // Puts letter `wordIndexInWord` of word `wordBelong` into the cell
    // (letterCode follows the text). Fill cells through it.
    void Take(std::string_view text, int wordBelong, int wordIndexInWord);
    // The same with the letter's number already known (it must be
    // engine::Graphemes::Code of the text).
    void Take(std::string_view text, char32_t code, int wordBelong, int wordIndexInWord);
    // Gives the cell back during a walk (letter and owner cleared; the
    // directions already taken out of it are kept).
    void Free() {
        isRechable = true;
        letter.clear();
        letterCode = 0;
        belongIndex = -1;
        wordIndex = 0;
    }

    bool IsTaken() const { return !isRechable; }
    // A neighbour in a direction; nullptr where the graph ends.
    LetterVertex* Neighbour(int direction) const { return OrderReachableVertex[direction]; }
};
