#pragma once
// Hand-built boards for the layout tests: a word is laid along a list of
// (row, column) cells, one letter per cell.
#include <string>
#include <utility>
#include <vector>

#include "board/layout/LetterGraph.h"
#include "platform/text/Graphemes.h"

namespace layout_test {

using Cells = std::vector<std::pair<int, int>>;

struct PlacedWord {
    std::string word;
    Cells cells;
};

inline void Lay(LetterMap& map, int wordIndex, const PlacedWord& placed) {
    const std::vector<std::string> letters = engine::Graphemes::Split(placed.word);
    for (size_t k = 0; k < placed.cells.size() && k < letters.size(); ++k) {
        const auto [row, column] = placed.cells[k];
        map.At(row, column).Take(letters[k], wordIndex, static_cast<int>(k));
    }
}

// A fresh graph with the words laid on it; word i gets belongIndex i.
inline LetterMap Board(const std::vector<PlacedWord>& words) {
    LetterMap map = LetterGraph::GetLetterMap();
    for (size_t i = 0; i < words.size(); ++i)
        Lay(map, static_cast<int>(i), words[i]);
    return map;
}

inline std::vector<std::string> WordsOf(const std::vector<PlacedWord>& words) {
    std::vector<std::string> out;
    for (const auto& placed : words)
        out.push_back(placed.word);
    return out;
}

}  // namespace layout_test
