#include "board/layout/BlockLayoutGenerator.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "board/layout/LetterGraph.h"
#include "platform/engine/Log.h"
#include "platform/text/Graphemes.h"

namespace {

using Kind = LayoutGrid::Kind;
using Cell = LayoutGrid::Cell;

// The walk's small steps are written as functions for reading; they must
// become part of the walk's loop, which keeps the random state in registers.
#if defined(__GNUC__)
#define LAYOUT_STEP inline __attribute__((always_inline))
#else
#define LAYOUT_STEP inline
#endif

// The number of distinct corner cells of a board.
int CornerCount(int rows, int cols) {
    return (rows > 1 ? 2 : 1) * (cols > 1 ? 2 : 1);
}

// Which neighbours of a cell are free and inside the board (bits 0-3, bit d
// for direction d), and bit 4 when any neighbour in the graph is free, for
// every combination of the four neighbours' kinds (two bits each).
constexpr std::array<uint8_t, 256> MakeNeighbourTable() {
    std::array<uint8_t, 256> table{};
    for (unsigned kinds = 0; kinds < 256; ++kinds) {
        unsigned entry = 0;
        for (unsigned d = 0; d < 4; ++d) {
            const unsigned kind = (kinds >> (2 * d)) & 3u;
            if (kind == static_cast<unsigned>(Kind::Free)) entry |= 1u << d;
            if ((kind & 1u) == 0) entry |= 16u;
        }
        table[kinds] = static_cast<uint8_t>(entry);
    }
    return table;
}
constexpr std::array<uint8_t, 256> kNeighbours = MakeNeighbourTable();

LAYOUT_STEP unsigned OpenNeighbours(const Cell* at, bool& anyFree) {
    const auto kind = [at](int d) { return static_cast<unsigned>(at[LayoutGrid::kStep[d]].kind); };
    const unsigned entry = kNeighbours[kind(0) | kind(1) << 2 | kind(2) << 4 | kind(3) << 6];
    anyFree = (entry & 16u) != 0;
    return entry & 15u;
}

DirectionSet ToSet(const LetterVertex::DirectionList& list) {
    std::array<uint8_t, 4> counts{};
    for (int direction : list)
        if (direction >= 0 && direction < LetterVertex::kDirections) ++counts[direction];
    DirectionSet set;
    set.SetCounts(counts);
    return set;
}

LetterVertex::DirectionList ToList(const DirectionSet& set) {
    LetterVertex::DirectionList list;
    for (int direction = 0; direction < LetterVertex::kDirections; ++direction)
        for (int i = 0; i < set.Count(direction); ++i)
            list.push_back(direction);
    return list;
}

// The evenness weight of a board whose taken cells `taken(row, column)` tells.
template <class Taken>
float BandWeight(int rows, int columns, Taken taken) {
    // A board narrower than its band count would give empty bands; use fewer.
    const int rowBands = std::clamp(rows >= 9 ? 3 : 2, 1, std::max(rows, 1));
    const int columnBands = std::clamp(columns >= 9 ? 3 : 2, 1, std::max(columns, 1));
    const int h = std::max(rows / rowBands, 1);
    const int w = std::max(columns / columnBands, 1);
    const float area = static_cast<float>(w * h);

    std::array<float, 9> densities{};
    int bands = 0;
    for (int c = 1; c <= columnBands; ++c) {
        const int columnEnd = c == columnBands ? columns : c * w;
        for (int j = 1; j <= rowBands; ++j) {
            const int rowEnd = j == rowBands ? rows : j * h;
            int count = 0;
            for (int row = (j - 1) * h; row < rowEnd; ++row)
                for (int column = (c - 1) * w; column < columnEnd; ++column)
                    count += taken(row, column) ? 1 : 0;
            densities[bands++] = static_cast<float>(count) / area;
        }
    }
    float mean = 0.0f;
    for (int i = 0; i < bands; ++i)
        mean += densities[i];
    mean /= static_cast<float>(bands);
    float variance = 0.0f;
    for (int i = 0; i < bands; ++i)
        variance += (densities[i] - mean) * (densities[i] - mean);
    return variance / static_cast<float>(bands);
}

}  // namespace

double BlockLayoutGenerator::SteadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double BlockLayoutGenerator::TickMilliseconds() {
#if defined(CLOCK_MONOTONIC_COARSE)
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
#endif
    return SteadyMilliseconds();
}

BlockLayoutGenerator::BlockLayoutGenerator(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&TickMilliseconds)) {}

void BlockLayoutGenerator::StartLevel(const std::vector<std::string>& words,
                                      const BoardSize& size) {
    split_.resize(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        split_[i] = engine::Graphemes::Split(words[i]);
    StartLevelLetters(split_, size);
}

void BlockLayoutGenerator::StartLevelLetters(const WordLetters& words, const BoardSize& size) {
    letters_.Assign(words);
    curHeight_ = size.curHeight;
    curWidth_ = size.curWidth;
    empty_.MakeEmpty(curHeight_, curWidth_);
    grid_ = empty_;
    int n = 0;
    for (int row = 0; row < empty_.rows(); ++row)
        for (int column = 0; column < empty_.columns(); ++column)
            boardCells_[n++] = static_cast<int16_t>(LayoutGrid::Index(row, column));
    const int bottom = std::max(empty_.rows() - 1, 0);
    const int right = std::max(empty_.columns() - 1, 0);
    corners_ = {LayoutGrid::Index(0, 0), LayoutGrid::Index(0, right), LayoutGrid::Index(bottom, 0),
                LayoutGrid::Index(bottom, right)};
    skipCheckoutOtherWord_ = false;
    levelLayouts_.Clear();
}

LayoutStatus BlockLayoutGenerator::CheckLevel() const {
    if (letters_.wordCount() < 2) return LayoutStatus::NoWords;
    if (letters_.hasEmptyWord()) return LayoutStatus::EmptyWord;
    if (curHeight_ < 1 || curHeight_ > LetterMap::kRows) return LayoutStatus::BoardTooSmall;
    if (curWidth_ < 1 || curWidth_ > LetterMap::kColumns) return LayoutStatus::BoardTooSmall;
    const int letters = letters_.letterCount();
    if (!letters_.stored() || letters > curHeight_ * curWidth_) return LayoutStatus::BoardTooSmall;
    if (letters < CornerCount(curHeight_, curWidth_)) return LayoutStatus::BoardTooSmall;
    return LayoutStatus::Ok;
}

LayoutResult BlockLayoutGenerator::Calculation(const LayoutLimits& limits) {
    const double start = clock_();
    LayoutResult result;
    levelLayouts_.Clear();
    result.status = CheckLevel();
    walkRestarts_ = std::max(limits.walkRestarts, 0);
    const int wanted = std::clamp(limits.candidates, 1, LayoutCandidates::kMost);
    random_ = engine::Random::GetState();
    while (result.ok() && levelLayouts_.size() < wanted) {
        if (!FindCandidate(limits, start, result)) break;
        levelLayouts_.Add(Weight(grid_), grid_);
    }
    engine::Random::SetState(random_);
    if (result.ok() && levelLayouts_.empty()) result.status = LayoutStatus::OutOfBudget;
    result.candidates = levelLayouts_.size();
    result.waived = skipCheckoutOtherWord_;
    result.elapsedMs = clock_() - start;

    if (!result.ok()) {
        levelLayouts_.Clear();
        engine::Log::Error("Letter board layout failed: " + std::string(ToString(result.status)) +
                           " (" + std::to_string(letters_.wordCount()) + " words, " +
                           std::to_string(letters_.letterCount()) + " letters, board " +
                           std::to_string(curHeight_) + "x" + std::to_string(curWidth_) + ")");
        return result;
    }
    if (levelLayouts_.size() < wanted)
        engine::Log::Warning("Letter board layout: the budget ran out after " +
                             std::to_string(levelLayouts_.size()) + " candidates (" +
                             std::to_string(letters_.letterCount()) + " letters)");
    GetProperlyLayout(LetterGraph::letterMap);
    return result;
}

bool BlockLayoutGenerator::FindCandidate(const LayoutLimits& limits, double start,
                                         LayoutResult& result) {
    double elapsed = clock_() - start;
    while (result.attempts < limits.maxAttempts && elapsed <= limits.giveUpMs) {
        const bool walked = WalkAll(false);
        ++result.attempts;
        elapsed = clock_() - start;
        if (elapsed > limits.waiveCheckMs) skipCheckoutOtherWord_ = true;
        if (walked && AcceptWalked()) return true;
    }
    return false;
}

bool BlockLayoutGenerator::GetProperlyLayout(LetterMap& map) {
    const LayoutGrid* lightest = levelLayouts_.Lightest();
    if (lightest == nullptr) return false;
    Store(*lightest, map);
    return true;
}

void BlockLayoutGenerator::AddCandidate(float weight, const LetterMap& map) {
    Load(map);
    levelLayouts_.Add(weight, grid_);
}

// --- the walk ------------------------------------------------------------------

bool BlockLayoutGenerator::CalLevelLayout2(LetterMap& map) {
    Load(map);
    // The free cells of the board as loaded, in row order.
    freeCount_ = 0;
    for (int i = 0; i < curHeight_ * curWidth_; ++i) {
        Cell& cell = grid_[boardCells_[i]];
        if (cell.kind == Kind::Taken) continue;
        cell.slot = static_cast<uint8_t>(freeCount_);
        freeCells_[freeCount_++] = boardCells_[i];
    }
    random_ = engine::Random::GetState();
    const bool walked = WalkAll(true);
    engine::Random::SetState(random_);
    Store(map);
    return walked;
}

void BlockLayoutGenerator::ClearWalk() {
    // Only the rows of the board (and the wall above and below) ever change.
    const auto& blank = empty_.cells();
    std::copy_n(blank.begin(), (empty_.rows() + 2) * LayoutGrid::kStride, grid_.cells().begin());
    freeCells_ = boardCells_;
    freeCount_ = empty_.rows() * empty_.columns();
}

bool BlockLayoutGenerator::WalkAll(bool keepBoard) {
    const int words = letters_.wordCount();
    if (!keepBoard) ClearWalk();
    int failures = 0;
    int restarts = 0;
    int word = 0;
    while (word < words) {
        if (WalkWord(word)) {
            if (!SettleWord(word)) return false;
            ++word;
            continue;
        }
        if (++failures < kFailuresBeforeRestart) continue;
        if (++restarts > walkRestarts_) return false;
        ClearWalk();
        failures = 0;
        word = 0;
    }
    return true;
}

// One word attempt: from a random free start cell, letter by letter onto
// free neighbours, stepping back when a cell has no direction left. The
// random state and the lengths of the path and of the free list live in
// locals for the length of the attempt.
bool BlockLayoutGenerator::WalkWord(int word) {
    const int length = letters_.Length(word);
    if (length == 0) return false;
    const int first = letters_.Start(word);
    Cell* cells = grid_.cells().data();
    int* path = vertexPath_.data();
    int16_t* free = freeCells_.data();
    uint8_t* offers = offersOnPath_.data();
    engine::RandomState random = random_;
    int freeCount = freeCount_;
    int pathSize = 0;
    int offering = 0;  // cells of the path beside another word's cell that offers a second path

    const auto take = [&](int cell, int k) {
        Cell& c = cells[cell];
        const int16_t last = free[--freeCount];
        free[c.slot] = last;
        cells[last].slot = c.slot;
        c.kind = Kind::Taken;
        c.owner = static_cast<uint8_t>(word);
        c.pos = static_cast<uint8_t>(first + k);
        // Free cells and walls have no position, cells of this word no
        // conflict: only other words' cells can count.
        const LevelLetters::PositionSet& conflicts = letters_.ConflictsOf(c.pos);
        const Cell* at = &c;
        const unsigned offer = LevelLetters::Has(conflicts, at[-1].pos) |
                               LevelLetters::Has(conflicts, at[1].pos) |
                               LevelLetters::Has(conflicts, at[-LayoutGrid::kStride].pos) |
                               LevelLetters::Has(conflicts, at[LayoutGrid::kStride].pos);
        offers[pathSize] = static_cast<uint8_t>(offer);
        offering += static_cast<int>(offer);
        path[pathSize++] = cell;
    };
    // Gives a cell back; the directions taken out of it stay.
    const auto give = [&](int cell) {
        Cell& c = cells[cell];
        c.kind = Kind::Free;
        c.owner = c.pos = LayoutGrid::kNone;
        c.slot = static_cast<uint8_t>(freeCount);
        free[freeCount++] = static_cast<int16_t>(cell);
    };
    const auto pop = [&] {
        --pathSize;
        offering -= offers[pathSize];
        return path[pathSize];
    };
    const auto finish = [&](bool placed) {
        if (!placed) {
            while (pathSize > 0)
                give(pop());
        }
        random_ = random;
        freeCount_ = freeCount;
        vertexPathSize_ = pathSize;
        offersSecondPath_ = offering != 0;
        return placed;
    };

    // One draw for the first direction and a uniform pick among the free
    // cells (the same as drawing a row and a column until the cell is free).
    if (freeCount == 0) return finish(false);
    const int start = random.Range(0, LetterVertex::kDirections * freeCount);
    int direction = start % LetterVertex::kDirections;
    int current = free[start / LetterVertex::kDirections];

    int k = 0;
    for (int step = 0; step < kStepsPerWordAttempt; ++step) {
        if (k == length - 1) {
            take(current, k);
            return finish(true);
        }
        Cell* at = cells + current;
        bool anyFree = false;
        const unsigned open = OpenNeighbours(at, anyFree);
        const int next = ChooseDirection(anyFree, open, at->directions, direction, random);
        if (next != -1) {
            take(current, k);
            current += LayoutGrid::kStep[next];
            direction = next;
            ++k;
            continue;
        }
        if (pathSize > 0) {
            current = pop();
            give(current);
            direction = random.Range(0, LetterVertex::kDirections);
        }
        if (--k < 0) return finish(false);
    }
    return finish(false);
}

// Right after a word is placed its cells are the walk's path, and they stay
// until the walk starts over (which is what the next attempt does anyway), as
// do the cells of the words before it. So a second path through one of its
// neighbours, or a free corner shut in, already decides that the layout
// cannot pass. The neighbours were looked at as each letter was placed: on
// a walked board the next letter of a word (and the previous one of its
// second and third letters) always lies beside it, so what a cell offers
// comes straight from the word and its position.
bool BlockLayoutGenerator::SettleWord(int word) {
    if (!skipCheckoutOtherWord_ && offersSecondPath_) return false;
    return !CornerLeftOut(word + 1);
}

// A word is laid inside one region of free cells, and regions only shrink as
// words are laid. A free corner shut in by taken cells can then only hold a
// one-letter word; without one still to come it stays free until the walk
// starts over, and the acceptance test would reject the layout, so the
// attempt can end here.
bool BlockLayoutGenerator::CornerLeftOut(int nextWord) const {
    if (letters_.ShortestFrom(nextWord) <= 1) return false;
    const Cell* cells = grid_.cells().data();
    const auto shutIn = [cells](int corner) {
        const Cell* c = cells + corner;
        const auto taken = [c](int step) { return unsigned{c[step].kind != Kind::Free}; };
        return unsigned{c->kind == Kind::Free} & taken(-1) & taken(1) &
               taken(-LayoutGrid::kStride) & taken(LayoutGrid::kStride);
    };
    return (shutIn(corners_[0]) | shutIn(corners_[1]) | shutIn(corners_[2]) |
            shutIn(corners_[3])) != 0;
}

// --- acceptance ------------------------------------------------------------------

// The four corners taken; then the first and the last column hold a taken
// cell too.
bool BlockLayoutGenerator::CornersTaken() const {
    if (curHeight_ < 1 || curWidth_ < 1) return false;
    for (const int corner : corners_)
        if (grid_[corner].kind != Kind::Taken) return false;
    return true;
}

bool BlockLayoutGenerator::AllWordsTouched() const {
    int count = 0;
    for (uint64_t bits : touched_)
        count += std::popcount(bits);
    return letters_.wordCount() > 0 && count >= letters_.wordCount();
}

bool BlockLayoutGenerator::AcceptWalked() {
    return CornersTaken() && ScanBoard(false) && AllWordsTouched();
}

bool BlockLayoutGenerator::ScanBoard(bool paths) {
    touched_.fill(0);
    const Cell* cells = grid_.cells().data();
    const int words = letters_.wordCount();
    for (int i = 0; i < curHeight_ * curWidth_; ++i) {
        const int index = boardCells_[i];
        const Cell& cell = cells[index];
        if (cell.kind != Kind::Taken) continue;
        for (int step : LayoutGrid::kStep) {
            const Cell& other = cells[index + step];
            if (other.kind != Kind::Taken || other.owner == cell.owner) continue;
            if (cell.owner < words) Touch(cell.owner);
            if (paths && Conflict(cell, other)) return false;
        }
    }
    return true;
}

// Whether two cells of different words offer each other's word a second path.
bool BlockLayoutGenerator::Conflict(const Cell& a, const Cell& b) const {
    return LevelLetters::Has(letters_.ConflictsOf(a.pos), b.pos);
}

bool BlockLayoutGenerator::AcceptBoard() {
    if (!CornersTaken()) return false;
    if (!ScanBoard(false) || !AllWordsTouched()) return false;
    return skipCheckoutOtherWord_ || ScanBoard(true);
}

bool BlockLayoutGenerator::CheckoutLayout(const LetterMap& map) {
    Load(map);
    return AcceptBoard();
}

bool BlockLayoutGenerator::CheckoutSingle(const LetterMap& map) {
    Load(map);
    ScanBoard(false);
    return AllWordsTouched();
}

float BlockLayoutGenerator::Weight(const LayoutGrid& grid) const {
    return BandWeight(curHeight_, curWidth_, [&grid](int row, int column) {
        return grid[LayoutGrid::Index(row, column)].kind == Kind::Taken;
    });
}

float BlockLayoutGenerator::CalWeight2(const LetterMap& map) const {
    return BandWeight(curHeight_, curWidth_,
                      [&map](int row, int column) { return map.At(row, column).IsTaken(); });
}

int BlockLayoutGenerator::GetNextVertex2(LetterVertex& cell, int direction) {
    bool anyFree = false;
    unsigned open = 0;
    for (int d = 0; d < LetterVertex::kDirections; ++d) {
        const LetterVertex* v = cell.Neighbour(d);
        if (v == nullptr || !v->isRechable) continue;
        anyFree = true;
        if (v->heightIndex < curHeight_ && v->widthIndex < curWidth_) open |= 1u << d;
    }
    DirectionSet set = ToSet(cell.containDiretions);
    random_ = engine::Random::GetState();
    const int b = ChooseDirection(anyFree, open, set, direction, random_);
    engine::Random::SetState(random_);
    cell.containDiretions = ToList(set);
    return b;
}

// --- graphs in and out -------------------------------------------------------------

void BlockLayoutGenerator::Load(const LetterMap& map) {
    grid_ = empty_;
    for (int row = 0; row < curHeight_; ++row) {
        for (int column = 0; column < curWidth_; ++column) {
            const LetterVertex& vertex = map.At(row, column);
            Cell& cell = grid_[LayoutGrid::Index(row, column)];
            cell.directions = ToSet(vertex.containDiretions);
            if (!vertex.IsTaken()) continue;
            cell.kind = Kind::Taken;
            const int pos = letters_.PositionOf(vertex.belongIndex, vertex.wordIndex);
            cell.owner = vertex.belongIndex >= 0 && vertex.belongIndex < LayoutGrid::kNone
                             ? static_cast<uint8_t>(vertex.belongIndex)
                             : LayoutGrid::kNone;
            cell.pos = static_cast<uint8_t>(pos);
        }
    }
}

void BlockLayoutGenerator::Store(LetterMap& map) const {
    for (int row = 0; row < curHeight_; ++row) {
        for (int column = 0; column < curWidth_; ++column) {
            LetterVertex& vertex = map.At(row, column);
            const Cell& cell = grid_[LayoutGrid::Index(row, column)];
            vertex.containDiretions = ToList(cell.directions);
            if (cell.kind != Kind::Taken) {
                vertex.Free();
            } else if (cell.pos != LayoutGrid::kNone) {
                vertex.Take(letters_.Text(cell.pos), letters_.Code(cell.pos), cell.owner,
                            letters_.IndexInWord(cell.pos));
            }
        }
    }
}

void BlockLayoutGenerator::Store(const LayoutGrid& grid, LetterMap& map) const {
    LetterGraph::Rebuild(map);
    for (int row = 0; row < curHeight_; ++row) {
        for (int column = 0; column < curWidth_; ++column) {
            const Cell& cell = grid[LayoutGrid::Index(row, column)];
            LetterVertex& vertex = map.At(row, column);
            vertex.containDiretions = ToList(cell.directions);
            if (cell.kind == Kind::Taken && cell.pos != LayoutGrid::kNone)
                vertex.Take(letters_.Text(cell.pos), letters_.Code(cell.pos), cell.owner,
                            letters_.IndexInWord(cell.pos));
        }
    }
}
