#pragma once
// The word-search grid generator. It sizes a square or portrait grid for the
// words of a level, places each word on a straight line in one of the eight
// directions by a weighted search that prefers empty, thinly surrounded cells
// and diagonal lines, fills the other cells with letters of the language's
// alphabet (CharacterStore) and keeps the grid of the newest unlocked level in
// the settings store ("CurrentLevelLetterLayout" with the words' hash under
// "Level_Word_Hash"), so that reopening the level brings the same grid back.
// While the first level has not been completed (unlock level 1) the first
// three words take fixed places instead (GuiedLayout), for the first-play
// tutorial.
//
// The result, BackWays, maps every placed word to its placement and then every
// filler to its cell, in that order. Letters are grapheme clusters: a word of
// n letters covers n cells, and a cell holds the number of its letter
// (Graphemes::Code).
//
// Placement, for each word, longest first (LengthSort): every start cell (rows
// outer, columns inner) and direction 1..8 whose line stays inside the grid
// and meets only empty cells or cells holding the same letter is a candidate;
// its weight adds, per letter, the cell's own weight when empty and the
// weights of its four neighbours (0.75 for a neighbour beyond the border;
// column 0 and row 0 count as beyond for the left and upper neighbour), times
// 0.35 for a diagonal. A uniform draw among the lightest candidates wins; its
// cells gain 2 and their neighbours 1 (column 0 and row 0 are never raised
// from their right or lower neighbour). A word with no candidate is logged
// ("没有任何摆放::" and the word) and left out. The candidate search works on
// word letters by index and on buffers kept between grids: it allocates
// nothing.
//
// A level word holding "," or ";" (the saved text's separators) is refused
// with a logged error, and a word repeated in a level is kept once (the
// first); neither is placed. A saved grid that does not parse, or whose
// entries do not fit the level's grid (SavedGridText::Check), is logged and
// generated anew; the fan letters saved for it go with it. A first level with
// fewer than three words, or whose words do not fit their fixed lines or do
// not agree in shared cells, is logged and generated instead.
//
// One per world (World::System); OnLayoutChange, raised at the end of every
// sizing with true for a square grid, lets the play screen size its panel.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "board/marks/Direction.h"
#include "board/marks/PutWay.h"
#include "platform/engine/Event.h"
#include "platform/engine/WorldSystem.h"
#include "search_board/grid/LayoutItem.h"
#include "search_board/layout/WayMap.h"

namespace engine {
class World;
}

class LetterLayout : public engine::WorldSystem {
  public:
    static constexpr const char* SaveLayoutStr = "CurrentLevelLetterLayout";
    static constexpr const char* kNoPlacementLog = "没有任何摆放::";
    static constexpr int kMinSide = 4;
    static constexpr int kMaxSide = 10;
    static constexpr int kPanelEdge = 924;
    static constexpr float kTallAspect = 1.7777778f;
    static constexpr float kBorderWeight = 0.75f;
    static constexpr float kDiagonalFactor = 0.35f;
    static constexpr float kNoCandidateYet = 2147483648.0f;
    static constexpr float kFillerWeight = 2;
    static constexpr const char* kFillerKey = "Empty_{0}";

    // One candidate placement of currentWord: its first letter's cell, its
    // direction code and its weight (lower is better).
    struct Candidate {
        int x = 0;
        int y = 0;
        int dir = 0;
        float weight = 0;
    };

    LetterLayout() = default;
    // As a subsystem of a world (World::System).
    explicit LetterLayout(engine::World&) {}

    // The layout of a world (made on first use).
    static LetterLayout& Of(engine::World& world);

    // --- state --------------------------------------------------------------------
    int MaxRow = kMinSide;
    int MaxCol = kMinSide;
    float _KeySize = 0;
    bool isRect = false;
    engine::Event<bool> OnLayoutChange;
    int FirstWordIndex = 0;
    std::string currentWord;
    // The level's words as placed: refused and repeated words left out, longest first.
    std::vector<std::string> words;
    static constexpr const auto& Dirs = Direction::DirPosArray;
    std::vector<Candidate> Ways;
    WayMap BackWays;
    WayMap ConfirmWays;
    bool isSecondConfirm = false;

    // The working grid, rows of MaxCol cells.
    LayoutItem& Cell(int x, int y) { return Layout[static_cast<size_t>(y) * MaxCol + x]; }
    const LayoutItem& Cell(int x, int y) const {
        return Layout[static_cast<size_t>(y) * MaxCol + x];
    }
    std::vector<LayoutItem> Layout;

    // --- entry points ---------------------------------------------------------------
    // The grid of the level's words (file order): the fixed first-level
    // layout while the unlock level is 1 (when it fits), otherwise Generate.
    const WayMap& GetLayoutWay(const std::vector<std::string>& levelWords);
    // Sizes, restores or generates, fills and saves.
    void Generate(const std::vector<std::string>& wordArray);
    // Sizes, places and fills with nothing read or saved (what Generate does
    // when no saved grid applies).
    void Compose(const std::vector<std::string>& wordArray);
    // The fixed first-level layout; false, with an error logged, when the
    // words do not fit it.
    bool GuiedLayout(const std::vector<std::string>& levelWords);
    // A random first-word placement; nothing calls it.
    void FirstWordSetting(const std::vector<std::string>& wordArray);

    // --- steps ------------------------------------------------------------------------
    // Sorts longest first by an exchange sort (equal lengths end in the order
    // that exactly this procedure gives); length is the number of letters.
    static void LengthSort(std::vector<std::string>& array);
    void CalcPanelSize(const std::vector<std::string>& sortedWords);
    float KeySize() const { return _KeySize; }
    int LineSizeIndex() const { return std::max(MaxCol, MaxRow) - kMinSide; }
    void Clear();
    // A new empty grid of MaxRow x MaxCol cells.
    void NewGrid();
    void TraversePosition();
    void TraverseDir(int x, int y);
    void Confirm();
    void CalcWeight(int cx, int cy, char32_t key);
    void FillEmpty();
    bool LoadLayout();
    void SaveLayout();
    int GetLevelHash() const;
    // The hash of a text as the saved grid stores it (UTF-16 units, 32 bits).
    static int TextHash(std::string_view text);

    // The letters of a placed word (its index in `words`) and of currentWord.
    const std::vector<std::string>& LettersOf(size_t word) const { return letters_[word].text; }
    // Sets currentWord for the candidate search (a word of `words`, or any text).
    void SetCurrentWord(const std::string& word);
    // The language code of the filler alphabet and the first-level places
    // ("" = the game's language).
    std::string languageCode;

    // True while the level in play is the newest unlocked level.
    static bool OnNewestUnlockedLevel();

  private:
    struct Letters {
        std::vector<std::string> text;
        std::vector<char32_t> codes;
    };

    void PrepareWords(const std::vector<std::string>& wordArray, bool sorted);
    void Place();
    void RefreshCosts();
    static void SplitLetters(const std::string& word, Letters& out);

    std::vector<Letters> letters_;
    Letters current_;
    // The letters the candidate search places: one of letters_, or current_.
    const Letters* active_ = nullptr;
    // Per cell: the cost a letter adds there (own weight when empty plus the
    // four neighbours), valid while costsFresh_.
    std::vector<float> cost_;
    bool costsFresh_ = false;
};
