/*
 * Builds the word-search grid. Words are filtered and sorted longest first, the panel is sized to
 * them, and each word takes the line of least weight, ties broken at random. Placed letters raise
 * the weights around them, which steers later words, and random letters fill what the search
 * leaves empty. The first level tries fixed places before this search, and a saved grid that
 * passes its checks replaces it. The steps share words, letters_, active_, Layout and cost_, so
 * preparing, sizing, making the grid and clearing must come before placing, in that order.
 */
#include "search_board/layout/LetterLayout.h"

#include <cstdint>

#include "board/marks/LinesController.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"
#include "search_board/layout/CharacterStore.h"
#include "search_board/layout/FirstLevelLayouts.h"
#include "search_board/layout/SavedGridText.h"
#include "search_board/line/GUILinePath.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace {

using engine::PlayerPrefs;

// ASCII text without a carriage return: every byte is a letter of its own.
bool IsPlainAscii(std::string_view word) {
    for (char c : word) {
        // A carriage return followed by a line feed is one grapheme, so text holding one goes to
        // the grapheme splitter instead.
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r') return false;
    }
    return true;
}

size_t LetterCount(const std::string& word) {
    return IsPlainAscii(word) ? word.size() : engine::Graphemes::Count(word);
}

bool HoldsSeparator(std::string_view word) {
    return word.find(SavedGridText::kFieldSeparator) != std::string_view::npos ||
           word.find(SavedGridText::kEntrySeparator) != std::string_view::npos;
}

// Both callers run this after setting _KeySize; without a GUILinePath instance it does nothing.
void ResizeLineToKeys() {
    if (GUILinePath* line = GUILinePath::Instance()) line->SetLineSize();
}

// The exchange sort of the grid: for i, for j > i, swap when j is strictly longer.
template <class Swap>
void ExchangeSortByLength(std::vector<size_t>& lengths, Swap swap) {
    const size_t n = lengths.size();
    // Lengths 3, 5, 4 become 5, 3, 4 and then 5, 4, 3, with swap repeating each exchange on the
    // caller's own lists. Words of equal length can change order: in 3, 3, 5 the first 3 trades
    // places with the 5 and ends up last. Writing i + 1 < n avoids the wrap that n - 1 would give
    // for an empty list.
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (lengths[j] <= lengths[i]) continue;
            std::swap(lengths[i], lengths[j]);
            swap(i, j);
        }
    }
}

}  // namespace

LetterLayout& LetterLayout::Of(engine::World& world) {
    return world.System<LetterLayout>();
}

bool LetterLayout::OnNewestUnlockedLevel() {
    return LinesController::OnNewestUnlockedLevel();
}

// --- entry points -------------------------------------------------------------------

const WayMap& LetterLayout::GetLayoutWay(const std::vector<std::string>& levelWords) {
    const int unlock = GameData::Instance ? GameData::Instance->UnlockLevel()
                                          : PlayerPrefs::GetInt(GameData::currentUnlockLevelKey,
                                                                GameData::kDefaultLevel);
    // When the fixed places cannot be used, Generate prepares the words again, this time sorted.
    if (unlock == 1 && GuiedLayout(levelWords)) return BackWays;
    Generate(levelWords);
    return BackWays;
}

void LetterLayout::Generate(const std::vector<std::string>& wordArray) {
    PrepareWords(wordArray, true);
    CalcPanelSize(words);
    ResizeLineToKeys();
    NewGrid();
    Clear();
    // A loaded grid fills BackWays only; Layout stays empty and ConfirmWays holds nothing, since
    // no search ran. Clear has to come earlier, or it would wipe the loaded ways.
    if (LoadLayout()) return;
    Place();
    FillEmpty();
    SaveLayout();
}

// Takes the same steps as Generate but neither reads nor writes the saved grid, and leaves the
// selection line's size alone.
void LetterLayout::Compose(const std::vector<std::string>& wordArray) {
    PrepareWords(wordArray, true);
    CalcPanelSize(words);
    NewGrid();
    Clear();
    Place();
    FillEmpty();
}

void LetterLayout::Place() {
    // Makes Confirm record each word in BackWays too. Clear resets the flag, so it is set here,
    // after Clear has run.
    isSecondConfirm = true;
    for (size_t w = 0; w < words.size(); ++w) {
        currentWord = words[w];
        active_ = &letters_[w];
        // Candidates are gathered anew for each word, because the word confirmed before it changed
        // both letters and weights.
        TraversePosition();
        Confirm();
    }
}

// Sets up one word for TraverseDir and Confirm outside Place; its letters live in current_, so
// letters_ keeps matching words.
void LetterLayout::SetCurrentWord(const std::string& word) {
    currentWord = word;
    SplitLetters(word, current_);
    active_ = &current_;
}

void LetterLayout::SplitLetters(const std::string& word, Letters& out) {
    out.text.clear();
    out.codes.clear();
    if (IsPlainAscii(word)) {
        for (char c : word) {
            out.text.emplace_back(1, c);
            out.codes.push_back(static_cast<unsigned char>(c));
        }
        return;
    }
    for (std::string& letter : engine::Graphemes::Split(word)) {
        // The code is read first, because the next statement moves the letter's text away.
        out.codes.push_back(engine::Graphemes::Code(letter));
        out.text.push_back(std::move(letter));
    }
}

void LetterLayout::PrepareWords(const std::vector<std::string>& wordArray, bool sorted) {
    // active_ may point into letters_, which the resize below can reallocate or shorten.
    active_ = nullptr;
    words.clear();
    for (const std::string& word : wordArray) {
        if (word.empty()) continue;
        if (HoldsSeparator(word)) {
            engine::Log::Error("LetterLayout: the level word '" + word +
                               "' holds ',' or ';' and is left out of the grid");
            continue;
        }
        if (std::find(words.begin(), words.end(), word) != words.end()) {
            engine::Log::Warning("LetterLayout: the level holds '" + word +
                                 "' twice; the first is kept");
            continue;
        }
        words.push_back(word);
    }
    letters_.resize(words.size());
    std::vector<size_t> lengths(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        SplitLetters(words[i], letters_[i]);
        lengths[i] = letters_[i].codes.size();
    }
    // Unsorted words keep the level's order, which the first level needs to pair them with its
    // fixed places.
    if (!sorted) return;
    ExchangeSortByLength(lengths, [this](size_t i, size_t j) {
        std::swap(words[i], words[j]);
        std::swap(letters_[i], letters_[j]);
    });
}

// --- steps ------------------------------------------------------------------------------

void LetterLayout::LengthSort(std::vector<std::string>& array) {
    // Counting once up front spares the sort from splitting words into graphemes at each
    // comparison.
    std::vector<size_t> lengths(array.size());
    for (size_t i = 0; i < array.size(); ++i)
        lengths[i] = LetterCount(array[i]);
    ExchangeSortByLength(lengths, [&array](size_t i, size_t j) { std::swap(array[i], array[j]); });
}

void LetterLayout::CalcPanelSize(const std::vector<std::string>& sortedWords) {
    isRect = false;
    MaxRow = MaxCol = kMinSide;
    size_t letters = 0;
    std::vector<size_t> lengths;
    lengths.reserve(sortedWords.size());
    for (const std::string& word : sortedWords) {
        const size_t length = LetterCount(word);
        lengths.push_back(length);
        if (static_cast<int>(length) > MaxCol) MaxRow = MaxCol = static_cast<int>(length);
        letters += length;
    }
    // Asks for one spare cell per word beyond the letters. Six six-letter words on a 6 x 6 grid
    // need 36 + 6 = 42 cells, so the grid becomes 7 x 7. It grows by one step at most, however
    // many cells are lacking.
    if (static_cast<size_t>(MaxRow) * MaxCol < letters + sortedWords.size()) {
        ++MaxRow;
        ++MaxCol;
    }
    const float half = static_cast<float>(MaxRow) * 0.5f;
    int longer = 0;
    for (size_t length : lengths) {
        if (static_cast<float>(length) > half) ++longer;
    }
    // Adds a row when more than half of the words are longer than half a side. On that 7 x 7 grid
    // all six words exceed 3.5 letters, so it becomes 8 rows by 7 columns; exactly half of the
    // words would not be enough.
    if (static_cast<float>(longer) > static_cast<float>(sortedWords.size()) * 0.5f) {
        ++MaxRow;
        isRect = true;
    }
    // A word longer than both capped sides fits in no direction, so Confirm later finds no
    // candidate for it and logs that.
    MaxRow = std::min(MaxRow, kMaxSide);
    MaxCol = std::min(MaxCol, kMaxSide);
    const float ratio =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // On a screen as tall as kTallAspect, within 0.01, or taller, the shorter side sets the key
    // size: 8 rows by 7 columns get keys of a seventh of the edge, and the rows extend past it.
    // Other screens divide by 8, which keeps both sides within the edge.
    const int n =
        ratio - kTallAspect > -0.01f ? std::min(MaxRow, MaxCol) : std::max(MaxRow, MaxCol);
    _KeySize = static_cast<float>(kPanelEdge / n);
    OnLayoutChange.Raise(MaxRow == MaxCol);
}

void LetterLayout::Clear() {
    ConfirmWays.Clear();
    BackWays.Clear();
    isSecondConfirm = false;
}

// Reads MaxRow and MaxCol, so the size must be settled first; old letters and weights are dropped.
void LetterLayout::NewGrid() {
    Layout.assign(static_cast<size_t>(MaxRow) * MaxCol, LayoutItem{});
    cost_.resize(Layout.size());
    costsFresh_ = false;
    // A candidate per cell and direction at most: no allocation during the search.
    Ways.clear();
    Ways.reserve(Layout.size() * (Direction::kCount - 1));
}

// Caches the cost of laying a letter on each cell: its own weight plus those of its four
// neighbours, with kBorderWeight standing in at the border. Next to a single letter placed in open
// ground, a cell costs 1 of its own plus 2 from the letter, 3 in all.
void LetterLayout::RefreshCosts() {
    cost_.resize(Layout.size());
    for (int y = 0; y < MaxRow; ++y) {
        for (int x = 0; x < MaxCol; ++x) {
            const LayoutItem& cell = Cell(x, y);
            // A cell that already holds a letter adds no weight of its own, which makes crossings
            // cheaper.
            float sum = cell.Key() == 0 ? cell.weight : 0.0f;
            sum += x + 1 >= MaxCol ? kBorderWeight : Cell(x + 1, y).weight;
            sum += x - 1 < 1 ? kBorderWeight : Cell(x - 1, y).weight;
            sum += y + 1 >= MaxRow ? kBorderWeight : Cell(x, y + 1).weight;
            sum += y - 1 < 1 ? kBorderWeight : Cell(x, y - 1).weight;
            cost_[static_cast<size_t>(y) * MaxCol + x] = sum;
        }
    }
    costsFresh_ = true;
}

void LetterLayout::TraversePosition() {
    Ways.clear();
    // One refresh serves the whole scan, because gathering candidates writes nothing to the grid.
    RefreshCosts();
    for (int y = 0; y < MaxRow; ++y) {
        for (int x = 0; x < MaxCol; ++x)
            TraverseDir(x, y);
    }
}

void LetterLayout::TraverseDir(int x, int y) {
    // Covers direct calls made after a letter was written or a new grid was made.
    if (!costsFresh_) RefreshCosts();
    const int length = active_ ? static_cast<int>(active_->codes.size()) : 0;
    if (length == 0) return;
    const char32_t* codes = active_->codes.data();
    for (int dir = Direction::EAST; dir < Direction::kCount; ++dir) {
        const int dx = Dirs[dir][0];
        const int dy = Dirs[dir][1];
        // These four tests keep the whole word inside the grid. With 6 columns and 4 letters, a
        // word going right may start at column 2 at the latest, and one going left at column 3 at
        // the earliest. The index walk below relies on them, as a flat index would otherwise run
        // into another row or out of Layout.
        if (dx == 1 && x + length > MaxCol) continue;
        if (dx == -1 && x < length - 1) continue;
        if (dy == 1 && y + length > MaxRow) continue;
        if (dy == -1 && y < length - 1) continue;
        // Rows lie one after another in Layout, so on 7 columns a step right and down adds 1 + 7 =
        // 8.
        const int step = dx + dy * MaxCol;
        int cell = x + y * MaxCol;
        float sum = 0;
        bool fits = true;
        for (int i = 0; i < length; ++i, cell += step) {
            const char32_t key = Layout[static_cast<size_t>(cell)].Key();
            // Words may cross only where both have the same letter.
            if (key != 0 && key != codes[i]) {
                fits = false;
                break;
            }
            sum += cost_[static_cast<size_t>(cell)];
        }
        if (!fits) continue;
        // Relies on the diagonal codes all coming after the straight ones.
        const float weight = dir >= Direction::SOUTH_EAST ? sum * kDiagonalFactor : sum;
        Ways.push_back({x, y, dir, weight});
    }
}

// Picks evenly among the cheapest candidates in two passes: the first finds the least weight and
// how many share it, the second walks to the drawn one. For weights 5, 3, 3 there are two ties,
// and a draw of 1 takes the last. Exact float comparison works because both passes read the same
// stored values.
void LetterLayout::Confirm() {
    float least = kNoCandidateYet;
    int ties = 0;
    for (const Candidate& way : Ways) {
        if (way.weight < least) {
            least = way.weight;
            ties = 1;
        } else if (way.weight == least) {
            ++ties;
        }
    }
    // A word without a candidate enters neither map and leaves the grid unchanged; Place goes on
    // with the next word.
    if (Ways.empty()) {
        engine::Log::Error(std::string(kNoPlacementLog) + currentWord);
        return;
    }
    int pick = engine::Random::Range(0, ties);
    const Candidate* chosen = nullptr;
    for (const Candidate& way : Ways) {
        if (way.weight != least) continue;
        if (pick-- == 0) {
            chosen = &way;
            break;
        }
    }
    // Copied because chosen points into Ways, which is cleared before the last use.
    const Candidate way = *chosen;
    const PutWay placed(currentWord, way.x, way.y, way.dir, way.weight);
    if (isSecondConfirm) BackWays.Add(currentWord, placed);
    ConfirmWays.Add(currentWord, placed);
    Ways.clear();
    const int dx = Dirs[way.dir][0];
    const int dy = Dirs[way.dir][1];
    for (size_t i = 0; i < active_->codes.size(); ++i) {
        const int k = static_cast<int>(i);
        CalcWeight(way.x + k * dx, way.y + k * dy, active_->codes[i]);
    }
}

// Writes one letter and raises the weight of its cell by 2 and of neighbours by 1. A three-letter
// word across open ground leaves 3, 4, 3 on its own cells, since its letters also count as each
// other's neighbours. At a crossing the weights add up again.
void LetterLayout::CalcWeight(int cx, int cy, char32_t key) {
    if (cx < 0 || cy < 0 || cx >= MaxCol || cy >= MaxRow) return;
    if (cx + 1 < MaxCol) Cell(cx + 1, cy).weight += 1;
    if (cx - 1 > 0) Cell(cx - 1, cy).weight += 1;
    if (cy + 1 < MaxRow) Cell(cx, cy + 1).weight += 1;
    if (cy - 1 > 0) Cell(cx, cy - 1).weight += 1;
    LayoutItem& cell = Cell(cx, cy);
    cell.weight += 2;
    cell.SetKey(key);
    // The cached costs were summed from the old weights and must be rebuilt before the next
    // search.
    costsFresh_ = false;
}

void LetterLayout::FillEmpty() {
    const CharacterStore::Alphabet& alphabet = CharacterStore::For(
        languageCode.empty() ? BackgroundControl::GetLanguagePrefix() : languageCode);
    const int count = static_cast<int>(alphabet.letters.size());
    int filler = 0;
    for (int y = 0; y < MaxRow; ++y) {
        for (int x = 0; x < MaxCol; ++x) {
            if (Cell(x, y).Key() != 0) continue;
            const std::string& letter = alphabet.letters[engine::Random::Range(0, count)];
            // The number counts fillers, not cells, so the names run on without gaps and each is
            // distinct. The letter goes into BackWays only; Layout keeps the cell empty.
            BackWays.Add(std::string(SavedGridText::kFillerPrefix) + std::to_string(filler),
                         PutWay(letter, x, y, Direction::INVALID, kFillerWeight));
            ++filler;
        }
    }
}

// --- saved grid ----------------------------------------------------------------------------

bool LetterLayout::LoadLayout() {
    // SaveLayout makes the same test, so a grid built while it fails neither comes from the saved
    // one nor overwrites it.
    if (!OnNewestUnlockedLevel()) return false;
    // A stored hash that differs means the saved grid belongs to other words. A missing hash is no
    // mismatch; the text then still has to pass the check below.
    if (PlayerPrefs::HasKey(GameData::LevelWordHash) &&
        PlayerPrefs::GetInt(GameData::LevelWordHash, 0) != GetLevelHash()) {
        if (GameData::Instance) GameData::Instance->ClearSaveKey();
        return false;
    }
    if (!PlayerPrefs::HasKey(SaveLayoutStr)) return false;
    const std::optional<WayMap> saved = SavedGridText::Read(PlayerPrefs::GetString(SaveLayoutStr));
    // The check compares against the current size and words, so both must be set before loading.
    // An empty problem text means the grid is accepted.
    const std::string problem =
        saved ? SavedGridText::Check(*saved, MaxCol, MaxRow, words) : "the text does not parse";
    if (!problem.empty()) {
        engine::Log::Warning("LetterLayout: the saved grid is made anew: " + problem);
        // The fan letters saved with it point at cells of the lost grid.
        PlayerPrefs::DeleteKey(SaveLayoutStr);
        PlayerPrefs::DeleteKey(GameData::FanWordSaveKey);
        return false;
    }
    BackWays = *saved;
    return true;
}

void LetterLayout::SaveLayout() {
    if (!OnNewestUnlockedLevel()) return;
    // Runs after FillEmpty, so the filler letters are stored along with the words.
    PlayerPrefs::SetString(SaveLayoutStr, SavedGridText::Write(BackWays));
    PlayerPrefs::SetInt(GameData::LevelWordHash, GetLevelHash());
}

int LetterLayout::GetLevelHash() const {
    // Joins the words in their present order, so saving and loading must both follow the same sort
    // to get the same hash.
    std::string joined;
    for (const std::string& word : words)
        joined += word;
    return TextHash(joined);
}

// Hashes UTF-16 units, even positions into h1 and odd ones into h2, stopping at a zero unit. For
// "A", h1 becomes 177573 ^ 65 = 177636 and h2 stays 5381. Unsigned arithmetic makes the overflow
// wrap predictably. The result is kept in the preferences, so a changed formula would make stored
// grids fail the comparison.
int LetterLayout::TextHash(std::string_view text) {
    std::vector<char16_t> units;
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c >= 0x10000) {
            // Splits a code point into a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D
            // and 0xDE00.
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<int>(h1 + h2 * 1566083941u);
}

// --- first level -----------------------------------------------------------------------------

bool LetterLayout::GuiedLayout(const std::vector<std::string>& levelWords) {
    PrepareWords(levelWords, false);
    const std::string code =
        languageCode.empty() ? BackgroundControl::LanguageStem() : languageCode;
    const FirstLevelLayouts::Layout& table = FirstLevelLayouts::For(code);
    std::string problem;
    // Checked first, because the loop below reads letters_ at each of the three places.
    if (words.size() < table.places.size()) {
        problem = "it has " + std::to_string(words.size()) + " words, fewer than three";
    }
    // Every letter inside the grid, and the words agreeing where they share a cell.
    std::vector<char32_t> cells(static_cast<size_t>(table.side) * table.side, 0);
    for (size_t w = 0; problem.empty() && w < table.places.size(); ++w) {
        const FirstLevelLayouts::Place& place = table.places[w];
        const std::vector<char32_t>& codes = letters_[w].codes;
        for (size_t i = 0; i < codes.size(); ++i) {
            const int x = place.x + Dirs[place.dir][0] * static_cast<int>(i);
            const int y = place.y + Dirs[place.dir][1] * static_cast<int>(i);
            if (x < 0 || y < 0 || x >= table.side || y >= table.side) {
                problem = "'" + words[w] + "' does not fit its line";
                break;
            }
            char32_t& cell = cells[static_cast<size_t>(y) * table.side + x];
            if (cell != 0 && cell != codes[i]) {
                problem = "'" + words[w] + "' disagrees with an earlier word at " +
                          Point(x, y).ToString();
                break;
            }
            cell = codes[i];
        }
    }
    if (!problem.empty()) {
        engine::Log::Error("LetterLayout: the first level cannot take its fixed places (" +
                           problem + "); its grid is generated");
        return false;
    }
    GameData::SetGuideWords(words[0], words[1], words[2]);
    // NewGrid sizes the cells from these two, so they are set before it runs.
    MaxCol = MaxRow = table.side;
    _KeySize = static_cast<float>(kPanelEdge / table.side);
    NewGrid();
    ResizeLineToKeys();
    Clear();
    for (size_t w = 0; w < table.places.size(); ++w) {
        const FirstLevelLayouts::Place& place = table.places[w];
        BackWays.Add(words[w], PutWay(words[w], place.x, place.y, place.dir, 0));
    }
    FillEmpty();
    return true;
}

// Draws one cell and gives it to the first word that fits from there, trying directions in code
// order. The word goes into ConfirmWays but not BackWays, and no letters are compared, so it suits
// a grid that is still empty.
void LetterLayout::FirstWordSetting(const std::vector<std::string>& wordArray) {
    FirstWordIndex = 0;
    const int a = engine::Random::Range(0, MaxCol);
    const int b = engine::Random::Range(0, MaxRow);
    for (const std::string& word : wordArray) {
        Letters letters;
        SplitLetters(word, letters);
        const int length = static_cast<int>(letters.codes.size());
        for (int dir = Direction::EAST; dir < Direction::kCount; ++dir) {
            const int dx = Dirs[dir][0];
            const int dy = Dirs[dir][1];
            const bool fits = (dx != 1 || a + length <= MaxCol) && (dx != -1 || a >= length - 1) &&
                              (dy != 1 || b + length <= MaxRow) && (dy != -1 || b >= length - 1);
            if (!fits) continue;
            ConfirmWays.Add(word, PutWay(word, a, b, dir, 0));
            for (int i = 0; i < length; ++i)
                CalcWeight(a + i * dx, b + i * dy, letters.codes[static_cast<size_t>(i)]);
            return;
        }
        // Counts the words that fit in no direction; if none fits, the index ends equal to the
        // number of words.
        ++FirstWordIndex;
    }
}
