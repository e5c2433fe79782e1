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
// Random numbers come from engine::Random; the clock is injected so that a
// test can fix both. One walk-and-check attempt touches no heap memory: the
// path, the graph and the scratch of the checks live in fixed storage.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/layout/BoardSize.h"
#include "board/layout/LayoutLimits.h"
#include "board/layout/LayoutResult.h"
#include "board/layout/LetterMap.h"
#include "state/data/WordLevel.h"

class BlockLayoutGenerator {
  public:
    // Milliseconds from any fixed origin; must not go backwards.
    using Clock = std::function<double()>;
    // A word attempt restarts the whole walk after this many failures.
    static constexpr int kFailuresBeforeRestart = 11;

    static double SteadyMilliseconds();

    explicit BlockLayoutGenerator(Clock clock = &SteadyMilliseconds);

    // The level's words (in level order; a word's index is its belongIndex)
    // and the board in use. Clears SkipCheckoutOtherWord.
    void StartLevel(std::vector<std::string> words, const BoardSize& size);
    void StartLevel(const WordLevel& level, const BoardSize& size) {
        StartLevel(level.puzzleItems, size);
    }

    // Five acceptable layouts (limits.candidates), the lightest into
    // LetterGraph::letterMap.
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
    // The candidate with the smallest weight; nullptr when there is none.
    const LetterMap* GetProperlyLayout() const;
    // Stores a candidate under its weight; a weight already used is raised by
    // 1.0 until it is free, so an earlier candidate wins a tie.
    void AddCandidate(float weight, const LetterMap& map);

    const std::vector<std::string>& levelWords() const { return levelWords_; }
    int curHeight() const { return curHeight_; }
    int curWidth() const { return curWidth_; }
    int letterCount() const { return letterCount_; }
    const std::map<float, LetterMap>& levelLayouts() const { return levelLayouts_; }
    bool SkipCheckoutOtherWord() const { return skipCheckoutOtherWord_; }
    void SetSkipCheckoutOtherWord(bool skip) { skipCheckoutOtherWord_ = skip; }

  private:
    // Longest search of one word attempt, in walk steps; past it the attempt fails.
    static constexpr int kStepsPerWordAttempt = 20000;
    // Row-and-column draws for a free start cell before picking among the free cells.
    static constexpr int kStartCellDraws = 4;

    LayoutStatus CheckLevel() const;
    bool FindCandidate(const LayoutLimits& limits, double start, LayoutResult& result);
    // CalLevelLayout2 on a map with `taken` cells of the board already taken.
    bool WalkAll(LetterMap& map, int taken);
    bool WalkWord(LetterMap& map, int word);
    LetterVertex* DrawStartCell(LetterMap& map);
    int CountTaken(const LetterMap& map) const;
    void Place(LetterVertex& cell, int word, int index);
    void UndoPath();
    bool InBoard(const LetterVertex* cell) const;
    bool IsOpen(const LetterVertex* cell) const;
    // Empties the cells of the board in use; a walk never changes the others.
    void ClearBoard(LetterMap& map) const;
    bool CornerLeftOut(const LetterMap& map, int nextWord) const;
    void FillLetters(LetterMap& map) const;
    bool HasAlternativePath(const LetterMap& map) const;
    bool WordMakesAlternativePath(int word) const;
    // True when letter `index` of the word is followed by `code`, or (for a
    // second or third letter) preceded by it.
    bool Continues(int word, int index, char32_t code) const;
    // True when a neighbour of the cell from the same word, holding the
    // word's next letter (or, for a second or third letter, the previous
    // one), carries `letter`.
    static bool OffersOwnLetter(const LetterVertex& cell, char32_t letter);
    // True when another word's neighbour of the cell carries a letter that
    // the cell's own word continues with.
    static bool HasAlternativeAt(const LetterVertex& cell);

    Clock clock_;
    std::vector<std::string> levelWords_;
    std::vector<std::vector<std::string>> wordLetters_;  // each word split into letters
    std::vector<std::vector<char32_t>> wordCodes_;       // the same letters as numbers (Graphemes::Code)
    std::vector<unsigned char> touched_;                 // scratch of CheckoutSingle
    std::vector<int> shortestFrom_;  // the shortest word length from each word on
    int letterCount_ = 0;
    int curHeight_ = 0;
    int curWidth_ = 0;
    bool skipCheckoutOtherWord_ = false;
    int walkRestarts_ = LayoutLimits{}.walkRestarts;

    std::array<LetterVertex*, LetterMap::kCells> vertexPath_{};
    int vertexPathSize_ = 0;
    int takenCells_ = 0;  // taken cells of the board being walked
    LetterMap candidate_;
    std::map<float, LetterMap> levelLayouts_;
};
