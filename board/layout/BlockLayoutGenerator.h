#pragma once
// Lays the words of a level on the letter-block board: every word a snake of
// side-by-side cells, one letter per cell. A generation walks all words onto a
// cleared graph again and again until the layout is acceptable (both edge
// columns used, the four corners taken, every word touching another, and no
// neighbouring word offering a second path for a word's letters), keeps five
// such layouts and chooses the most even one.
//
// The board controller owns one generator: at each level start it calls
// StartLevel (which also clears SkipCheckoutOtherWord), then Calculation with
// the level-start limits; a shuffle calls Calculation with the shuffle limits.
// On success the chosen layout is in LetterGraph::letterMap. A level that
// cannot be laid out gives a result with an error status (logged) and leaves
// letterMap as it was; nothing throws and every generation ends within its
// attempt and time budgets.
//
// The generator works on its own compact board (LayoutGrid) and writes only
// the chosen layout into a LetterMap. The operations that take a LetterMap
// copy it into that board and back, for callers that hold a graph.
//
// Random numbers come from engine::Random (drawn inline from a copy of its
// state, which is put back, so the shared sequence goes on as if each draw
// had been made through it); the clock is injected so that a test can fix
// both. Once the level is taken (StartLevel), a generation touches no heap
// memory: the letters, the boards, the candidates and the scratch of the
// checks live in fixed storage.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/layout/BoardSize.h"
#include "board/layout/LayoutCandidates.h"
#include "board/layout/LayoutGrid.h"
#include "board/layout/LayoutLimits.h"
#include "board/layout/LayoutResult.h"
#include "board/layout/LetterMap.h"
#include "board/layout/LevelLetters.h"
#include "platform/engine/Random.h"
#include "state/data/WordLevel.h"

class BlockLayoutGenerator {
  public:
    using WordLetters = LevelLetters::WordLetters;
    // Milliseconds from any fixed origin; must not go backwards.
    using Clock = std::function<double()>;
    // A word attempt restarts the whole walk after this many failures.
    static constexpr int kFailuresBeforeRestart = 11;

    // A precise monotonic clock.
    static double SteadyMilliseconds();
    // The default stopwatch: a monotonic clock at the system tick (a few
    // milliseconds). It is read after every attempt, where a precise reading
    // would cost a tenth of the attempt, and the limits it keeps are hundreds
    // of milliseconds.
    static double TickMilliseconds();

    explicit BlockLayoutGenerator(Clock clock = &TickMilliseconds);

    // The level's words (in level order; a word's index is its belongIndex),
    // each already split into its letters, and the board in use. Clears
    // SkipCheckoutOtherWord. Touches no heap memory.
    void StartLevelLetters(const WordLetters& words, const BoardSize& size);
    // The same with whole words, split into letters (grapheme clusters) here.
    void StartLevel(const std::vector<std::string>& words, const BoardSize& size);
    void StartLevel(const WordLevel& level, const BoardSize& size) {
        StartLevel(level.puzzleItems.ToVector(), size);
    }

    // Five acceptable layouts (limits.candidates, at most
    // LayoutCandidates::kMost), the lightest into LetterGraph::letterMap.
    LayoutResult Calculation(const LayoutLimits& limits = LayoutLimits::LevelStart());

    // Walks all words onto the cleared map, in level order. False (the map
    // then partly filled) when the walk used up its restarts, or as soon as
    // the layout can no longer pass the acceptance test: a placed word gives
    // another word a second path (while that check applies), or a free corner
    // is shut in with no one-letter word left to fill it. Cells of placed
    // words stay until a walk starts over, so such a walk could only end
    // rejected or start over, and the next attempt starts over anyway.
    bool CalLevelLayout2(LetterMap& map);
    // The direction (0 left, 1 right, 2 up, 3 down) to leave the cell by, or
    // -1 when no free neighbour inside the board is left to try.
    int GetNextVertex2(LetterVertex& cell, int direction);
    bool CheckoutLayout(const LetterMap& map);
    // True when every word touches another word.
    bool CheckoutSingle(const LetterMap& map);
    // The evenness of the taken cells over the board's bands; lower is more even.
    float CalWeight2(const LetterMap& map) const;
    // Writes the candidate with the smallest weight into `map` (a fresh
    // graph holding that layout); false, leaving `map` alone, when there is none.
    bool GetProperlyLayout(LetterMap& map);
    // Stores a candidate under its weight; a weight already used is raised by
    // 1.0 until it is free, so an earlier candidate wins a tie.
    void AddCandidate(float weight, const LetterMap& map);

    int curHeight() const { return curHeight_; }
    int curWidth() const { return curWidth_; }
    int letterCount() const { return letters_.letterCount(); }
    const LayoutCandidates& levelLayouts() const { return levelLayouts_; }
    bool SkipCheckoutOtherWord() const { return skipCheckoutOtherWord_; }
    void SetSkipCheckoutOtherWord(bool skip) { skipCheckoutOtherWord_ = skip; }

  private:
    // Longest search of one word attempt, in walk steps; past it the attempt fails.
    static constexpr int kStepsPerWordAttempt = 20000;

    LayoutStatus CheckLevel() const;
    bool FindCandidate(const LayoutLimits& limits, double start, LayoutResult& result);
    // The walk on the working board: cleared first, or as it is (its free
    // cells listed) with `keepBoard`.
    bool WalkAll(bool keepBoard);
    // An empty board and all its cells free.
    void ClearWalk();
    bool WalkWord(int word);
    // Whether the layout can still pass once a word is placed.
    bool SettleWord(int word);
    bool CornerLeftOut(int nextWord) const;
    // The acceptance test of a board walked from empty: the second-path
    // check was made as each word was placed.
    bool AcceptWalked();
    bool CornersTaken() const;
    bool AllWordsTouched() const;
    // The acceptance test of any board, cell by cell.
    bool AcceptBoard();
    // Marks the words that touch another one; with `paths`, false as soon as
    // a word's neighbour offers it a second path.
    bool ScanBoard(bool paths);
    bool Conflict(const LayoutGrid::Cell& a, const LayoutGrid::Cell& b) const;
    void Touch(int word) { touched_[word >> 6] |= uint64_t{1} << (word & 63); }
    float Weight(const LayoutGrid& grid) const;

    // Copies a graph's board cells into the working board, and back.
    void Load(const LetterMap& map);
    void Store(LetterMap& map) const;
    void Store(const LayoutGrid& grid, LetterMap& map) const;

    Clock clock_;
    LevelLetters letters_;
    WordLetters split_;  // scratch of StartLevel(words)
    int curHeight_ = 0;
    int curWidth_ = 0;
    bool skipCheckoutOtherWord_ = false;
    int walkRestarts_ = LayoutLimits{}.walkRestarts;
    engine::RandomState random_;

    LayoutGrid empty_;  // the board in use, all free
    LayoutGrid grid_;   // the board being walked
    // The board's cells in row order, and its four corners, as grid indices.
    std::array<int16_t, LetterMap::kCells> boardCells_{};
    std::array<int, 4> corners_{};
    std::array<int, LetterMap::kCells> vertexPath_{};
    int vertexPathSize_ = 0;
    // For each cell of the path, whether it lies beside another word's cell
    // that offers one of the two a second path; and whether any cell of the
    // word just placed does.
    std::array<uint8_t, LetterMap::kCells> offersOnPath_{};
    bool offersSecondPath_ = false;
    // The free cells of the board being walked, in no order (a cell's slot
    // is its place here), so that a start cell is one draw.
    std::array<int16_t, LetterMap::kCells> freeCells_{};
    int freeCount_ = 0;
    // The words found to touch another word (ScanBoard), one bit for each
    // word index that a cell can hold.
    std::array<uint64_t, 4> touched_{};
    LayoutCandidates levelLayouts_;
};
