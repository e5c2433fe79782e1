#include "board/layout/BlockLayoutGenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "board/layout/LetterGraph.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/text/Graphemes.h"

namespace {

bool HoldsLetter(const LetterVertex* cell) {
    return cell != nullptr && cell->IsTaken();
}

// The number of distinct corner cells of a board.
int CornerCount(int rows, int cols) {
    return (rows > 1 ? 2 : 1) * (cols > 1 ? 2 : 1);
}

}  // namespace

double BlockLayoutGenerator::SteadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

BlockLayoutGenerator::BlockLayoutGenerator(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&SteadyMilliseconds)) {}

void BlockLayoutGenerator::StartLevel(std::vector<std::string> words, const BoardSize& size) {
    levelWords_ = std::move(words);
    wordLetters_.clear();
    wordCodes_.clear();
    letterCount_ = 0;
    for (const std::string& word : levelWords_) {
        wordLetters_.push_back(engine::Graphemes::Split(word));
        std::vector<char32_t>& codes = wordCodes_.emplace_back();
        for (const std::string& letter : wordLetters_.back())
            codes.push_back(engine::Graphemes::Code(letter));
        letterCount_ += static_cast<int>(wordLetters_.back().size());
    }
    touched_.assign(levelWords_.size(), 0);
    shortestFrom_.assign(levelWords_.size(), 0);
    for (size_t i = levelWords_.size(); i-- > 0;) {
        const int length = static_cast<int>(wordCodes_[i].size());
        const bool last = i + 1 == levelWords_.size();
        shortestFrom_[i] = last ? length : std::min(length, shortestFrom_[i + 1]);
    }
    curHeight_ = size.curHeight;
    curWidth_ = size.curWidth;
    skipCheckoutOtherWord_ = false;
    levelLayouts_.clear();
}

LayoutStatus BlockLayoutGenerator::CheckLevel() const {
    if (levelWords_.size() < 2) return LayoutStatus::NoWords;
    for (const auto& letters : wordLetters_)
        if (letters.empty()) return LayoutStatus::EmptyWord;
    if (curHeight_ < 1 || curHeight_ > LetterMap::kRows) return LayoutStatus::BoardTooSmall;
    if (curWidth_ < 1 || curWidth_ > LetterMap::kColumns) return LayoutStatus::BoardTooSmall;
    if (letterCount_ > curHeight_ * curWidth_) return LayoutStatus::BoardTooSmall;
    if (letterCount_ < CornerCount(curHeight_, curWidth_)) return LayoutStatus::BoardTooSmall;
    return LayoutStatus::Ok;
}

LayoutResult BlockLayoutGenerator::Calculation(const LayoutLimits& limits) {
    const double start = clock_();
    LayoutResult result;
    levelLayouts_.clear();
    result.status = CheckLevel();
    walkRestarts_ = std::max(limits.walkRestarts, 0);
    const size_t wanted = static_cast<size_t>(std::max(limits.candidates, 1));
    while (result.ok() && levelLayouts_.size() < wanted) {
        if (!FindCandidate(limits, start, result)) break;
        AddCandidate(CalWeight2(candidate_), candidate_);
    }
    if (result.ok() && levelLayouts_.empty()) result.status = LayoutStatus::OutOfBudget;
    result.candidates = static_cast<int>(levelLayouts_.size());
    result.waived = skipCheckoutOtherWord_;
    result.elapsedMs = clock_() - start;

    const std::string level = std::to_string(levelWords_.size()) + " words, " +
                              std::to_string(letterCount_) + " letters, board " +
                              std::to_string(curHeight_) + "x" + std::to_string(curWidth_);
    if (!result.ok()) {
        levelLayouts_.clear();
        engine::Log::Error("Letter board layout failed: " + std::string(ToString(result.status)) +
                           " (" + level + ")");
        return result;
    }
    if (levelLayouts_.size() < wanted)
        engine::Log::Warning("Letter board layout: the budget ran out after " +
                             std::to_string(levelLayouts_.size()) + " candidates (" + level + ")");
    LetterGraph::letterMap = *GetProperlyLayout();
    return result;
}

bool BlockLayoutGenerator::FindCandidate(const LayoutLimits& limits, double start,
                                         LayoutResult& result) {
    candidate_ = LetterGraph::GetLetterMap();
    double elapsed = clock_() - start;
    while (result.attempts < limits.maxAttempts && elapsed <= limits.giveUpMs) {
        ClearBoard(candidate_);
        const bool walked = WalkAll(candidate_, 0);
        ++result.attempts;
        elapsed = clock_() - start;
        if (elapsed > limits.waiveCheckMs) skipCheckoutOtherWord_ = true;
        if (walked && CheckoutLayout(candidate_)) return true;
    }
    return false;
}

void BlockLayoutGenerator::AddCandidate(float weight, const LetterMap& map) {
    if (!std::isfinite(weight)) weight = 0.0f;
    while (levelLayouts_.count(weight) != 0)
        weight += 1.0f;
    levelLayouts_.emplace(weight, map);
}

const LetterMap* BlockLayoutGenerator::GetProperlyLayout() const {
    if (levelLayouts_.empty()) return nullptr;
    return &levelLayouts_.begin()->second;
}

bool BlockLayoutGenerator::CalLevelLayout2(LetterMap& map) {
    return WalkAll(map, CountTaken(map));
}

bool BlockLayoutGenerator::WalkAll(LetterMap& map, int taken) {
    const int words = static_cast<int>(wordLetters_.size());
    takenCells_ = taken;
    int failures = 0;
    int restarts = 0;
    int word = 0;
    while (word < words) {
        if (WalkWord(map, word)) {
            if (!skipCheckoutOtherWord_ && WordMakesAlternativePath(word)) return false;
            if (CornerLeftOut(map, word + 1)) return false;
            ++word;
            continue;
        }
        if (++failures < kFailuresBeforeRestart) continue;
        if (++restarts > walkRestarts_) return false;
        ClearBoard(map);
        takenCells_ = 0;
        failures = 0;
        word = 0;
    }
    FillLetters(map);
    return true;
}

bool BlockLayoutGenerator::WalkWord(LetterMap& map, int word) {
    const int length = static_cast<int>(wordLetters_[word].size());
    if (length == 0 || curHeight_ < 1 || curWidth_ < 1) return false;
    int direction = engine::Random::Range(0, LetterVertex::kDirections);
    LetterVertex* current = DrawStartCell(map);
    if (current == nullptr) return false;

    vertexPathSize_ = 0;
    int k = 0;
    for (int step = 0; step < kStepsPerWordAttempt; ++step) {
        if (k == length - 1) {
            Place(*current, word, k);
            return true;
        }
        const int next = GetNextVertex2(*current, direction);
        if (next != -1) {
            Place(*current, word, k);
            current = current->Neighbour(next);
            direction = next;
            ++k;
            continue;
        }
        if (vertexPathSize_ > 0) {
            current = vertexPath_[--vertexPathSize_];
            current->Free();
            --takenCells_;
            direction = engine::Random::Range(0, LetterVertex::kDirections);
        }
        if (--k < 0) return false;
    }
    UndoPath();
    return false;
}

// A word is laid inside one region of free cells, and regions only shrink as
// words are laid. A free corner shut in by taken cells can then only hold a
// one-letter word; without one still to come it stays free until the walk
// starts over, and the acceptance test would reject the layout, so the
// attempt can end here.
bool BlockLayoutGenerator::CornerLeftOut(const LetterMap& map, int nextWord) const {
    if (nextWord >= static_cast<int>(shortestFrom_.size()) || shortestFrom_[nextWord] <= 1)
        return false;
    const int bottom = curHeight_ - 1;
    const int right = curWidth_ - 1;
    const std::array<const LetterVertex*, 4> corners = {&map.At(0, 0), &map.At(0, right),
                                                        &map.At(bottom, 0), &map.At(bottom, right)};
    for (const LetterVertex* corner : corners) {
        if (!corner->isRechable) continue;
        const bool shutIn =
            std::none_of(corner->OrderReachableVertex.begin(), corner->OrderReachableVertex.end(),
                         [this](const LetterVertex* n) { return IsOpen(n); });
        if (shutIn) return true;
    }
    return false;
}

int BlockLayoutGenerator::CountTaken(const LetterMap& map) const {
    int taken = 0;
    for (int row = 0; row < curHeight_; ++row)
        for (int column = 0; column < curWidth_; ++column)
            taken += map.At(row, column).IsTaken() ? 1 : 0;
    return taken;
}

void BlockLayoutGenerator::ClearBoard(LetterMap& map) const {
    for (int row = 0; row < curHeight_; ++row)
        for (int column = 0; column < curWidth_; ++column)
            map.At(row, column).Revert();
}

// A row and a column are drawn until the cell is free: a uniform pick among
// the free cells. On a crowded board the draws would go on for long, so after
// a few misses one draw picks among the free cells directly (still uniform).
LetterVertex* BlockLayoutGenerator::DrawStartCell(LetterMap& map) {
    for (int draw = 0; draw < kStartCellDraws; ++draw) {
        const int row = engine::Random::Range(0, curHeight_);
        const int column = engine::Random::Range(0, curWidth_);
        LetterVertex& cell = map.At(row, column);
        if (cell.isRechable) return &cell;
    }
    const int free = curHeight_ * curWidth_ - takenCells_;
    if (free <= 0) return nullptr;
    int pick = engine::Random::Range(0, free);
    for (int row = 0; row < curHeight_; ++row) {
        for (int column = 0; column < curWidth_; ++column) {
            LetterVertex& cell = map.At(row, column);
            if (cell.isRechable && pick-- == 0) return &cell;
        }
    }
    return nullptr;
}

// The walk keeps only the letter's number; the texts are written once the
// whole walk has succeeded (FillLetters), since most walks are dropped.
void BlockLayoutGenerator::Place(LetterVertex& cell, int word, int index) {
    ++takenCells_;
    vertexPath_[vertexPathSize_++] = &cell;
    cell.letterCode = wordCodes_[word][index];
    cell.isRechable = false;
    cell.belongIndex = word;
    cell.wordIndex = index;
}

void BlockLayoutGenerator::FillLetters(LetterMap& map) const {
    for (int row = 0; row < curHeight_; ++row) {
        for (int column = 0; column < curWidth_; ++column) {
            LetterVertex& cell = map.At(row, column);
            if (cell.IsTaken()) cell.letter.assign(wordLetters_[cell.belongIndex][cell.wordIndex]);
        }
    }
}

void BlockLayoutGenerator::UndoPath() {
    while (vertexPathSize_ > 0) {
        vertexPath_[--vertexPathSize_]->Free();
        --takenCells_;
    }
}

bool BlockLayoutGenerator::InBoard(const LetterVertex* cell) const {
    return cell->heightIndex < curHeight_ && cell->widthIndex < curWidth_;
}

bool BlockLayoutGenerator::IsOpen(const LetterVertex* cell) const {
    return cell != nullptr && cell->isRechable && InBoard(cell);
}

int BlockLayoutGenerator::GetNextVertex2(LetterVertex& cell, int direction) {
    const bool anyFree =
        std::any_of(cell.OrderReachableVertex.begin(), cell.OrderReachableVertex.end(),
                    [](const LetterVertex* n) { return n != nullptr && n->isRechable; });
    if (!anyFree) return -1;

    const int t = engine::Random::Range(0, 100);
    int b = direction;
    LetterVertex::DirectionList& d = cell.containDiretions;
    while (true) {
        size_t at = d.IndexOf(b);
        if (t <= 9 && at < d.size() && d.size() >= 2) {
            d.RemoveAt(at);
            b = d[engine::Random::Range(0, static_cast<int>(d.size()))];
            d.push_back(direction);
            at = d.IndexOf(b);
        }
        if (at < d.size()) {
            d.RemoveAt(at);
            if (IsOpen(cell.Neighbour(b))) return b;
        }
        if (d.empty()) break;
        b = d[engine::Random::Range(0, static_cast<int>(d.size()))];
    }
    cell.RevertDiretionList();
    return -1;
}

bool BlockLayoutGenerator::CheckoutLayout(const LetterMap& map) {
    if (curHeight_ < 1 || curWidth_ < 1) return false;
    const int last = curWidth_ - 1;
    bool firstColumn = false;
    bool lastColumn = false;
    for (int row = 0; row < curHeight_; ++row) {
        firstColumn = firstColumn || map.At(row, 0).IsTaken();
        lastColumn = lastColumn || map.At(row, last).IsTaken();
    }
    if (!firstColumn || !lastColumn) return false;
    const int bottom = curHeight_ - 1;
    if (!map.At(0, 0).IsTaken() || !map.At(0, last).IsTaken()) return false;
    if (!map.At(bottom, 0).IsTaken() || !map.At(bottom, last).IsTaken()) return false;
    if (!CheckoutSingle(map)) return false;
    if (skipCheckoutOtherWord_) return true;
    return !HasAlternativePath(map);
}

bool BlockLayoutGenerator::CheckoutSingle(const LetterMap& map) {
    std::fill(touched_.begin(), touched_.end(), 0);
    const int words = static_cast<int>(touched_.size());
    int count = 0;
    for (int row = 0; row < curHeight_; ++row) {
        for (int column = 0; column < curWidth_; ++column) {
            const LetterVertex& cell = map.At(row, column);
            const int owner = cell.belongIndex;
            if (!cell.IsTaken() || owner < 0 || owner >= words || touched_[owner]) continue;
            for (const LetterVertex* neighbour : cell.reachableVertex) {
                if (!HoldsLetter(neighbour) || neighbour->belongIndex == owner) continue;
                touched_[owner] = 1;
                ++count;
                break;
            }
        }
    }
    return words > 0 && count >= words;
}

bool BlockLayoutGenerator::OffersOwnLetter(const LetterVertex& cell, char32_t letter) {
    const bool looksBack = cell.wordIndex == 1 || cell.wordIndex == 2;
    for (const LetterVertex* own : cell.reachableVertex) {
        if (!HoldsLetter(own) || own->belongIndex != cell.belongIndex) continue;
        const bool next = own->wordIndex == cell.wordIndex + 1;
        const bool previous = looksBack && own->wordIndex == cell.wordIndex - 1;
        if ((next || previous) && own->letterCode == letter) return true;
    }
    return false;
}

bool BlockLayoutGenerator::HasAlternativeAt(const LetterVertex& cell) {
    for (const LetterVertex* other : cell.reachableVertex) {
        if (!HoldsLetter(other) || other->belongIndex == cell.belongIndex) continue;
        if (OffersOwnLetter(cell, other->letterCode)) return true;
    }
    return false;
}

bool BlockLayoutGenerator::HasAlternativePath(const LetterMap& map) const {
    for (int row = 0; row < curHeight_; ++row) {
        for (int column = 0; column < curWidth_; ++column) {
            const LetterVertex& cell = map.At(row, column);
            if (cell.IsTaken() && HasAlternativeAt(cell)) return true;
        }
    }
    return false;
}

// Right after word `word` is placed its cells are the walk's path, letter k
// at position k. Every alternative path that involves one of them is already
// final: the cells of placed words stay until the walk starts over, and
// starting over is what the next attempt does anyway. On a walked map the
// next letter of a word (and the previous one of its second and third
// letters) always lies beside it, so the letters a cell offers come straight
// from the word.
bool BlockLayoutGenerator::WordMakesAlternativePath(int word) const {
    for (int k = 0; k < vertexPathSize_; ++k) {
        const LetterVertex& cell = *vertexPath_[k];
        for (const LetterVertex* other : cell.OrderReachableVertex) {
            if (!HoldsLetter(other) || other->belongIndex == word) continue;
            if (Continues(word, k, other->letterCode)) return true;
            if (Continues(other->belongIndex, other->wordIndex, cell.letterCode)) return true;
        }
    }
    return false;
}

bool BlockLayoutGenerator::Continues(int word, int index, char32_t code) const {
    const std::vector<char32_t>& codes = wordCodes_[word];
    if (index + 1 < static_cast<int>(codes.size()) && codes[index + 1] == code) return true;
    return (index == 1 || index == 2) && codes[index - 1] == code;
}

float BlockLayoutGenerator::CalWeight2(const LetterMap& map) const {
    // A board narrower than its band count would give empty bands; use fewer.
    const int rowBands = std::clamp(curHeight_ >= 9 ? 3 : 2, 1, std::max(curHeight_, 1));
    const int columnBands = std::clamp(curWidth_ >= 9 ? 3 : 2, 1, std::max(curWidth_, 1));
    const int h = std::max(curHeight_ / rowBands, 1);
    const int w = std::max(curWidth_ / columnBands, 1);
    const float area = static_cast<float>(w * h);

    std::array<float, 9> densities{};
    int bands = 0;
    for (int c = 1; c <= columnBands; ++c) {
        const int columnEnd = c == columnBands ? curWidth_ : c * w;
        for (int j = 1; j <= rowBands; ++j) {
            const int rowEnd = j == rowBands ? curHeight_ : j * h;
            int taken = 0;
            for (int row = (j - 1) * h; row < rowEnd; ++row)
                for (int column = (c - 1) * w; column < columnEnd; ++column)
                    taken += map.At(row, column).IsTaken() ? 1 : 0;
            densities[bands++] = static_cast<float>(taken) / area;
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
