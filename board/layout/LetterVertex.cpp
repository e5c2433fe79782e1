/*
 * Wires a cell to its orthogonal neighbours and puts letters into it. Init fills the by-direction
 * array and the list of neighbours inside the board, then shuffles that list. Both Take overloads
 * mark the cell as taken and record the word and letter index that hold it.
 */
#include "board/layout/LetterVertex.h"

#include "board/layout/LetterMap.h"
#include "platform/engine/Random.h"
#include "platform/text/Graphemes.h"

namespace {

// Indexed by kLeft, kRight, kUp, kDown; up is row - 1 because row 0 is the top.
constexpr int kRowStep[LetterVertex::kDirections] = {0, 0, -1, 1};
constexpr int kColumnStep[LetterVertex::kDirections] = {-1, 1, 0, 0};

}  // namespace

LetterVertex::LetterVertex(int row, int column) : heightIndex(row), widthIndex(column) {
    RevertDiretionList();
}

void LetterVertex::Init(LetterMap& map) {
    engine::RandomState random = engine::Random::GetState();
    Init(map, random);
    engine::Random::SetState(random);
}

void LetterVertex::Init(LetterMap& map, engine::RandomState& random) {
    reachableVertex.clear();
    connectedVertex.clear();
    for (int direction = 0; direction < kDirections; ++direction) {
        const int row = heightIndex + kRowStep[direction];
        const int column = widthIndex + kColumnStep[direction];
        LetterVertex* neighbour = LetterMap::Contains(row, column) ? &map.At(row, column) : nullptr;
        OrderReachableVertex[direction] = neighbour;
        if (neighbour != nullptr) reachableVertex.push_back(neighbour);
    }
    RevertDiretionList();
    // Drawing without replacement: a corner cell has two neighbours, so the picks come from
    // indices 0 to 1, then from 0 alone. Both lists end up in the same order.
    while (!reachableVertex.empty()) {
        const int pick = random.Range(0, static_cast<int>(reachableVertex.size()));
        connectedVertex.push_back(reachableVertex[pick]);
        reachableVertex.RemoveAt(pick);
    }
    reachableVertex = connectedVertex;
}

void LetterVertex::Take(std::string_view text, int wordBelong, int wordIndexInWord) {
    letter.assign(text);
    letterCode = engine::Graphemes::Code(text);
    isRechable = false;
    belongIndex = wordBelong;
    wordIndex = wordIndexInWord;
}

void LetterVertex::Take(std::string_view text, char32_t code, int wordBelong, int wordIndexInWord) {
    letter.assign(text);
    letterCode = code;
    isRechable = false;
    belongIndex = wordBelong;
    wordIndex = wordIndexInWord;
}
