#include "state/data/LevelData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/engine/Log.h"
#include "state/data/SafetyUtils.h"
#include "state/lang/BackgroundControl.h"

namespace {

constexpr std::string_view kNameSeparator = "---";

size_t Count(std::string_view text, char c) {
    size_t n = 0;
    for (const char* at = text.data(), *end = at + text.size();
         (at = static_cast<const char*>(std::memchr(at, c, end - at))) != nullptr; ++at)
        ++n;
    return n;
}

// Where the bytes that matter lie in a block of 64: bit k of each mask is
// byte k of the block.
struct BlockMasks {
    uint64_t ends = 0;  // LF, and CR when the text has any
    uint64_t dashes = 0;
    uint64_t semicolons = 0;
};

constexpr size_t kBlock = 64;

#if defined(__SSE2__)
uint64_t BytesEqual(const char* block, char c) {
    const __m128i wanted = _mm_set1_epi8(c);
    uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const auto bits = static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
        mask |= uint64_t{bits} << (16 * part);
    }
    return mask;
}
#else
uint64_t BytesEqual(const char* block, char c) {
    uint64_t mask = 0;
    for (size_t k = 0; k < kBlock; ++k) mask |= uint64_t{block[k] == c} << k;
    return mask;
}
#endif

BlockMasks MasksOf(const char* block, bool hasCr) {
    BlockMasks masks;
    masks.ends = BytesEqual(block, '\n');
    if (hasCr) masks.ends |= BytesEqual(block, '\r');
    masks.dashes = BytesEqual(block, '-');
    masks.semicolons = BytesEqual(block, ';');
    return masks;
}

// The words of a line: the pieces between the ";" before the first "---",
// as a range whose elements become the strings of the level's list (so that
// the list is sized once and filled in one loop).
class WordPieces {
  public:
    WordPieces(const char* line, const uint32_t* cuts, size_t cutCount, size_t wordsEnd)
        : line_(line), cuts_(cuts), count_(cutCount + 1), wordsEnd_(static_cast<uint32_t>(wordsEnd)) {}

    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const WordPieces* pieces, size_t index) : pieces_(pieces), index_(index) {}
        std::string_view operator*() const { return pieces_->At(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        const WordPieces* pieces_ = nullptr;
        size_t index_ = 0;
    };

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

  private:
    std::string_view At(size_t i) const {
        const uint32_t from = i == 0 ? 0 : cuts_[i - 1] + 1;
        const uint32_t to = i + 1 == count_ ? wordsEnd_ : cuts_[i];
        return std::string_view(line_ + from, to - from);
    }

    const char* line_;
    const uint32_t* cuts_;
    size_t count_;
    uint32_t wordsEnd_;
};

// One pass over the level text, 64 bytes at a time, stopping only at the
// bytes that matter: line ends (CR, LF), ";" and "-". For each non-empty line
// it finds the first "---" (the end of the words), the next "---" after it
// (the end of the name) and the ";" among the words, and makes the level.
class LevelLineScanner {
  public:
    LevelLineScanner(std::string_view text, std::vector<WordLevel>& levels)
        : text_(text), levels_(levels) {}

    void Scan(bool hasCr) {
        const size_t size = text_.size();
        for (size_t i = 0; i < size; i += kBlock) {
            BlockMasks masks;
            if (size - i >= kBlock) {
                masks = MasksOf(text_.data() + i, hasCr);
            } else {
                // The last bytes, padded with zeros (which match nothing).
                std::array<char, kBlock> tail{};
                std::memcpy(tail.data(), text_.data() + i, size - i);
                masks = MasksOf(tail.data(), hasCr);
            }
            // Most blocks end inside a line: their dashes and ";" go to the
            // line under way. Otherwise each stretch up to a line end does.
            uint64_t ends = masks.ends;
            while (ends != 0) {
                const uint64_t before = (ends & (uint64_t{0} - ends)) - 1;
                Take(i, masks.dashes & before, masks.semicolons & before);
                masks.dashes &= ~before;
                masks.semicolons &= ~before;
                EndLine(i + static_cast<size_t>(std::countr_zero(ends)));
                ends &= ends - 1;
            }
            Take(i, masks.dashes, masks.semicolons);
        }
        EndLine(size);
    }

  private:
    static constexpr size_t kNone = std::string_view::npos;
    static constexpr size_t kMostCuts = 64;

    // The dashes and ";" of the line under way within one word (as bits).
    void Take(size_t i, uint64_t dashes, uint64_t semicolons) {
        for (; dashes != 0 && nameEnd_ == kNone; dashes &= dashes - 1) {
            const size_t at = i + static_cast<size_t>(std::countr_zero(dashes));
            if (at < pastDashes_ || at + 2 >= text_.size()) continue;
            if (text_[at + 1] != '-' || text_[at + 2] != '-') continue;
            (wordsEnd_ == kNone ? wordsEnd_ : nameEnd_) = at - start_;
            pastDashes_ = at + 3;
        }
        // Only the ";" before the first "---" cut words.
        size_t count = cutCount_;
        for (; semicolons != 0; semicolons &= semicolons - 1) {
            const size_t at = i + static_cast<size_t>(std::countr_zero(semicolons)) - start_;
            if (at > wordsEnd_) break;
            if (count == kMostCuts) {
                tooManyCuts_ = true;
                break;
            }
            cuts_[count++] = static_cast<uint32_t>(at);
        }
        cutCount_ = count;
    }

    void EndLine(size_t end) {
        if (end > start_) MakeLevel(text_.substr(start_, end - start_));
        start_ = end + 1;
        wordsEnd_ = nameEnd_ = kNone;
        cutCount_ = 0;
        tooManyCuts_ = false;
    }

    void MakeLevel(std::string_view line) {
        ++lineNumber_;
        if (wordsEnd_ == kNone) {
            engine::Log::Error("Level line " + std::to_string(lineNumber_) +
                               " has no \"---\"; skipped");
            return;
        }
        const size_t nameStart = wordsEnd_ + 3;
        const size_t nameEnd = nameEnd_ == kNone ? line.size() : nameEnd_;
        WordLevel& level = levels_.emplace_back();
        level.LevelName.assign(line.data() + nameStart, nameEnd - nameStart);
        level.order = static_cast<int>(levels_.size());
        if (tooManyCuts_) {
            SplitWords(line.substr(0, wordsEnd_), level.puzzleItems);
            return;
        }
        const WordPieces pieces(line.data(), cuts_.data(), cutCount_, wordsEnd_);
        level.puzzleItems = std::vector<std::string>(pieces.begin(), pieces.end());
    }

    // The plain way, for a line with very many words.
    static void SplitWords(std::string_view words, std::vector<std::string>& pieces) {
        size_t start = 0;
        for (size_t end; (end = words.find(';', start)) != std::string_view::npos; start = end + 1)
            pieces.emplace_back(words.substr(start, end - start));
        pieces.emplace_back(words.substr(start));
    }

    std::string_view text_;
    std::vector<WordLevel>& levels_;
    int lineNumber_ = 0;
    size_t start_ = 0;
    size_t pastDashes_ = 0;  // dashes before this belong to a "---" already found
    size_t wordsEnd_ = kNone;  // the first "---" of the line under way
    size_t nameEnd_ = kNone;   // the next "---" after it
    std::array<uint32_t, kMostCuts> cuts_{};
    size_t cutCount_ = 0;
    bool tooManyCuts_ = false;
};

}  // namespace

void LevelData::Awake() {
    SingleInstance<LevelData>::Awake();
    CreaterWordLevelArray();
}

std::optional<std::string> LevelData::getJsonString() const {
    return Cross::Utils::SafetyUtils::Decompress(BackgroundControl::GetLevelsFile());
}

void LevelData::CreaterWordLevelArray() {
    allLevelsData.clear();
    const std::string path = BackgroundControl::GetLevelsFile();
    allLevelsData = LoadLevels(path);
    if (!allLevelsData.empty() || path == kFallbackLevelsFile) return;
    engine::Log::Warning("No levels in " + path + "; playing the English levels");
    allLevelsData = LoadLevels(kFallbackLevelsFile);
}

std::vector<WordLevel> LevelData::LoadLevels(const std::string& path) {
    const auto text = Cross::Utils::SafetyUtils::Decompress(path);
    return text ? ParseLevels(*text) : std::vector<WordLevel>{};
}

const WordLevel* LevelData::LevelAt(int order) const {
    if (order < 1 || order > LevelCount()) return nullptr;
    return &allLevelsData[static_cast<size_t>(order - 1)];
}

std::vector<WordLevel> LevelData::ParseLevels(std::string_view text) {
    std::vector<WordLevel> levels;
    // At most one level per line end, plus a last line without one.
    const size_t crs = Count(text, '\r');
    levels.reserve(Count(text, '\n') + crs + 1);
    LevelLineScanner(text, levels).Scan(crs > 0);
    return levels;
}
