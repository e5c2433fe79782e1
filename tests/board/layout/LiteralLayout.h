/*
 * Builds random word layouts by trial: walk each word over free cells, step back at dead ends, and
 * start over until the finished board passes the acceptance test. LiteralLayout::Candidate drives
 * this loop, and Walk asks NextDirection for every step, which hands the choice itself to
 * LiteralDirection. The state lives in the graph's cells: who has taken them and which directions
 * each may still try. LiteralDirection gets its draws from the caller, so it can run on the global
 * generator or on an enumerated sequence of picks.
 */
#pragma once
// The layout generator's walk, direction choice and acceptance test written
// out step by step on the graph itself, the way the rules read, with no
// shortcut: the reference that the generator's accepted layouts (and its
// direction choice) must match in distribution.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/layout/LetterGraph.h"
#include "platform/engine/Random.h"
#include "platform/text/Graphemes.h"

namespace layout_test {

// One walk step's direction on an ordered list of entries (removal keeps the
// order), with draws from `pick(m)` in [0, m). `open(b)`: the neighbour in
// direction b is free and inside the board.
template <class Open, class Pick>
int LiteralDirection(std::vector<int>& d, int direction, bool turn, Open open, Pick&& pick) {
    const auto contains = [&d](int b) { return std::find(d.begin(), d.end(), b) != d.end(); };
    const auto remove = [&d](int b) {
        const auto at = std::find(d.begin(), d.end(), b);
        if (at != d.end()) d.erase(at);
    };
    int b = direction;
    // Each failed pass shortens a list that holds `b` by one entry, even when a turn puts one
    // back, so the loop ends. A `b` that is not listed is not taken, even if it is open; the next
    // one is drawn from the entries left.
    while (true) {
        // A turn avoids the direction at hand while another entry exists. Needing two entries
        // guarantees that one is left to draw from after the removal.
        if (turn && contains(b) && d.size() >= 2) {
            remove(b);
            b = d[static_cast<size_t>(pick(static_cast<int>(d.size())))];
            // Puts back the incoming direction, not the one just removed, so it can be listed
            // twice. With {0,1,2}, direction 0 and 1 drawn, the list becomes {1,2,0}; if 1 is
            // closed and 2 is drawn next, the second turn leaves {0,0}.
            d.push_back(direction);
        }
        if (contains(b) && open(b)) {
            remove(b);
            return b;
        }
        remove(b);
        if (d.empty()) break;
        b = d[static_cast<size_t>(pick(static_cast<int>(d.size())))];
    }
    // Nothing was open, so the cell gets all four directions back for a later visit.
    d = {0, 1, 2, 3};
    return -1;
}

class LiteralLayout {
  public:
    // Every word needs at least one letter, there must be two words or more, and all letters must
    // fit on the board. Otherwise Candidate never returns: an empty word is never placed, and a
    // single word can never touch another.
    LiteralLayout(const std::vector<std::string>& words, int rows, int columns)
        : rows_(rows), columns_(columns) {
        for (const std::string& word : words)
            letters_.push_back(engine::Graphemes::Split(word));
    }

    // One acceptable layout, on a fresh graph, with no time limit.
    LetterMap Candidate() {
        LetterMap map = LetterGraph::GetLetterMap();
        // A rejected layout is thrown away whole and never repaired, so each accepted one comes
        // from a complete, independent walk. The neighbour order stays that of the one graph made
        // above.
        do {
            LetterGraph::Clear(map);
            Walk(map);
        } while (!Acceptable(map));
        return map;
    }

  private:
    static int Draw(int n) { return engine::Random::Range(0, n); }

    // The graph can be larger than the board, so a cell may have a neighbour outside it. Indices
    // in the graph are never negative, so the upper bounds are enough.
    bool InBoard(const LetterVertex* cell) const {
        return cell->heightIndex < rows_ && cell->widthIndex < columns_;
    }

    void Walk(LetterMap& map) {
        int failures = 0;
        size_t word = 0;
        while (word < letters_.size()) {
            const auto& letters = letters_[word];
            const int length = static_cast<int>(letters.size());
            int direction = Draw(4);
            LetterVertex* current = nullptr;
            // Start cells are drawn again until one is free, which makes the start uniform over
            // the free cells of the board.
            do {
                const int row = Draw(rows_);
                const int column = Draw(columns_);
                current = &map.At(row, column);
            } while (!current->isRechable);
            std::vector<LetterVertex*> path;
            int k = 0;
            bool placed = false;
            while (k < length) {
                // The last letter needs no way out, so it is placed without a direction draw. A
                // one-letter word is placed on its start cell at once.
                if (k == length - 1) {
                    current->Take(letters[static_cast<size_t>(k)], static_cast<int>(word), k);
                    placed = true;
                    break;
                }
                const int next = NextDirection(*current, direction);
                // While letters are being placed, `path` holds exactly the k cells already taken
                // and `current` is the still free cell for letter k. Stuck at k = 2, the walk
                // frees the cell of letter 1, goes back to it with a new random direction and
                // continues at k = 1. Stuck at k = 0 there is nothing to undo, so the word has
                // failed and leaves no cell taken.
                if (next == -1) {
                    if (!path.empty()) {
                        current = path.back();
                        path.pop_back();
                        current->Free();
                        direction = Draw(4);
                    }
                    if (--k < 0) {
                        ++failures;
                        break;
                    }
                    continue;
                }
                current->Take(letters[static_cast<size_t>(k)], static_cast<int>(word), k);
                path.push_back(current);
                current = current->Neighbour(next);
                direction = next;
                ++k;
            }
            if (placed) ++word;
            // Failures add up over all words and are not reset when one is placed. The eleventh
            // clears the board and begins again with the first word.
            if (failures >= 11) {
                LetterGraph::Clear(map);
                failures = 0;
                word = 0;
            }
        }
    }

    int NextDirection(LetterVertex& cell, int direction) {
        const auto& n = cell.OrderReachableVertex;
        // Looks at the whole graph, not just the board. With no free neighbour at all, nothing is
        // drawn and the cell's list stays as it is. A free neighbour outside the board gets past
        // this test, and the step below then finds it closed.
        if (std::none_of(n.begin(), n.end(),
                         [](const LetterVertex* v) { return v != nullptr && v->isRechable; }))
            return -1;
        // Ten of the hundred values, 0 to 9, ask for a turn.
        const int t = Draw(100);
        std::vector<int> d(cell.containDiretions.begin(), cell.containDiretions.end());
        const int b = LiteralDirection(
            d, direction, t <= 9,
            [&](int way) { return n[way] != nullptr && n[way]->isRechable && InBoard(n[way]); },
            Draw);
        // The step works on a copy, so the remaining entries are written back in order. Later
        // visits to this cell choose from them.
        cell.containDiretions.clear();
        for (int entry : d)
            cell.containDiretions.push_back(entry);
        return b;
    }

    bool Acceptable(const LetterMap& map) const {
        const int last = columns_ - 1;
        const int bottom = rows_ - 1;
        bool first = false, lastColumn = false;
        for (int row = 0; row < rows_; ++row) {
            first = first || map.At(row, 0).IsTaken();
            lastColumn = lastColumn || map.At(row, last).IsTaken();
        }
        if (!first || !lastColumn) return false;
        for (auto [row, column] : {std::pair{0, 0}, {0, last}, {bottom, 0}, {bottom, last}})
            if (!map.At(row, column).IsTaken()) return false;
        // Every word touches another.
        std::vector<bool> touched(letters_.size(), false);
        // Marks a word once any of its cells borders a cell of another word. Cells outside the
        // board are never taken by the walk, so scanning the whole graph does no harm.
        for (const LetterVertex& cell : map.cells()) {
            if (!cell.IsTaken()) continue;
            for (const LetterVertex* n : cell.reachableVertex)
                if (n->IsTaken() && n->belongIndex != cell.belongIndex)
                    touched[static_cast<size_t>(cell.belongIndex)] = true;
        }
        if (std::count(touched.begin(), touched.end(), true) < static_cast<long>(touched.size()))
            return false;
        // No second path.
        for (const LetterVertex& cell : map.cells()) {
            if (!cell.IsTaken()) continue;
            std::vector<std::string> own, others;
            for (const LetterVertex* n : cell.reachableVertex) {
                if (!n->IsTaken()) continue;
                if (n->belongIndex != cell.belongIndex) {
                    others.push_back(n->letter);
                    continue;
                }
                // Own neighbours count only when they are consecutive in the word, so a word
                // folded against itself adds nothing else. The previous letter counts just for
                // letter indexes 1 and 2; at index 3 only the next one does.
                const bool next = n->wordIndex == cell.wordIndex + 1;
                const bool back = (cell.wordIndex == 1 || cell.wordIndex == 2) &&
                                  n->wordIndex == cell.wordIndex - 1;
                if (next || back) own.push_back(n->letter);
            }
            // Rejects a cell from which the same letter can be reached in its own word and in
            // another. With words AB and BA, if the A of AB touches both its own B and the B of
            // BA, the two steps look alike and the layout fails.
            for (const std::string& letter : own)
                if (std::find(others.begin(), others.end(), letter) != others.end()) return false;
        }
        return true;
    }

    int rows_;
    int columns_;
    std::vector<std::vector<std::string>> letters_;
};

}  // namespace layout_test
