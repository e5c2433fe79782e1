#include "state/data/LevelData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/engine/Log.h"
#include "state/data/SafetyUtils.h"
#include "state/lang/BackgroundControl.h"

namespace {

constexpr std::string_view kNameSeparator = "---";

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

// How many LF and CR the text holds.
struct LineEnds {
    size_t lf = 0;
    size_t cr = 0;
};

// The set bits of a mask that has few (a loop, as not every processor
// counts them in one instruction).
size_t SetBits(uint64_t mask) {
    size_t n = 0;
    for (; mask != 0; mask &= mask - 1)
        ++n;
    return n;
}

LineEnds CountLineEnds(std::string_view text) {
    LineEnds n;
    size_t i = 0;
    for (; text.size() - i >= kBlock; i += kBlock) {
        n.lf += SetBits(BytesEqual(text.data() + i, '\n'));
        n.cr += SetBits(BytesEqual(text.data() + i, '\r'));
    }
    for (; i < text.size(); ++i) {
        n.lf += text[i] == '\n' ? 1 : 0;
        n.cr += text[i] == '\r' ? 1 : 0;
    }
    return n;
}

BlockMasks MasksOf(const char* block, bool hasCr) {
    BlockMasks masks;
    masks.ends = BytesEqual(block, '\n');
    if (hasCr) masks.ends |= BytesEqual(block, '\r');
    masks.dashes = BytesEqual(block, '-');
    masks.semicolons = BytesEqual(block, ';');
    return masks;
}

// One pass over the level text, 64 bytes at a time, stopping only at the
// bytes that matter: line ends (CR, LF), ";" and "-". For each non-empty line
// it finds the first "---" (the end of the words), the next "---" after it
// (the end of the name) and the ";" among the words, and makes the level,
// whose words stay in the text, which all levels of the text share.
class LevelLineScanner {
  public:
    LevelLineScanner(std::shared_ptr<const std::string> text, std::vector<WordLevel>& levels)
        : text_(*text), levels_(levels), shared_(std::move(text)) {}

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

    // The dashes and ";" of the line under way within one block (as bits).
    void Take(size_t i, uint64_t dashes, uint64_t semicolons) {
        for (; dashes != 0 && nameEnd_ == kNone; dashes &= dashes - 1) {
            const size_t at = i + static_cast<size_t>(std::countr_zero(dashes));
            if (at < pastDashes_ || at + 2 >= text_.size()) continue;
            if (text_[at + 1] != '-' || text_[at + 2] != '-') continue;
            (wordsEnd_ == kNone ? wordsEnd_ : nameEnd_) = at;
            pastDashes_ = at + 3;
        }
        // Only the ";" before the first "---" cut words.
        for (; semicolons != 0; semicolons &= semicolons - 1) {
            const size_t at = i + static_cast<size_t>(std::countr_zero(semicolons));
            if (at > wordsEnd_) break;
            AddWord(at);
        }
    }

    // Counts the word from the last cut of the line up to `end`. An empty
    // word can never be found, so a level holding one could never be
    // completed: the level's words leave it out.
    void AddWord(size_t end) {
        ++(end > wordStart_ ? words_ : emptyWords_);
        wordStart_ = end + 1;
    }

    void EndLine(size_t end) {
        if (end > start_) MakeLevel(end);
        start_ = wordStart_ = end + 1;
        wordsEnd_ = nameEnd_ = kNone;
        words_ = emptyWords_ = 0;
    }

    void MakeLevel(size_t end) {
        ++lineNumber_;
        if (wordsEnd_ == kNone) {
            engine::Log::Error("Level line " + std::to_string(lineNumber_) +
                               " has no \"---\"; skipped");
            return;
        }
        AddWord(wordsEnd_);
        if (emptyWords_ > 0) {
            engine::Log::Warning("Level line " + std::to_string(lineNumber_) + " has " +
                                 std::to_string(emptyWords_) + " empty word(s); dropped");
        }
        const size_t nameStart = wordsEnd_ + 3;
        const size_t nameEnd = nameEnd_ == kNone ? end : nameEnd_;
        WordLevel& level = levels_.emplace_back();
        level.LevelName.assign(text_.data() + nameStart, nameEnd - nameStart);
        level.order = static_cast<int>(levels_.size());
        level.puzzleItems = LevelWords(shared_, text_.substr(start_, wordsEnd_ - start_), words_);
    }

    std::string_view text_;
    std::vector<WordLevel>& levels_;
    std::shared_ptr<const std::string> shared_;  // text_'s owner
    int lineNumber_ = 0;
    size_t start_ = 0;       // the line under way
    size_t wordStart_ = 0;   // its word under way
    size_t words_ = 0;       // its words so far
    size_t emptyWords_ = 0;  // and its empty ones
    size_t pastDashes_ = 0;  // dashes before this belong to a "---" already found
    size_t wordsEnd_ = kNone;  // the first "---" of the line under way
    size_t nameEnd_ = kNone;   // the next "---" after it
};

std::vector<WordLevel> ParseText(std::string text) {
    auto shared = std::make_shared<const std::string>(std::move(text));
    std::vector<WordLevel> levels;
    // At most one level per line end, plus a last line without one.
    const LineEnds ends = CountLineEnds(*shared);
    levels.reserve(ends.lf + ends.cr + 1);
    LevelLineScanner(std::move(shared), levels).Scan(ends.cr > 0);
    return levels;
}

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
    auto text = Cross::Utils::SafetyUtils::Decompress(path);
    if (!text) return {};
    try {
        return ParseText(std::move(*text));
    } catch (const std::bad_alloc&) {
        engine::Log::Error("Levels of " + path + " could not be read: out of memory");
        return {};
    }
}

const WordLevel* LevelData::LevelAt(int order) const {
    if (order < 1 || order > LevelCount()) return nullptr;
    return &allLevelsData[static_cast<size_t>(order - 1)];
}

std::vector<WordLevel> LevelData::ParseLevels(std::string_view text) {
    return ParseText(std::string(text));
}
