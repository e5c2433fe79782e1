#include "board/layout/LevelLetters.h"

#include <algorithm>
#include <cstring>

#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"

namespace {

// Room for the texts of a level's distinct letters; longer texts still fit
// (the buffer grows), only then touching the heap during a level start.
constexpr size_t kTextRoom = 2048;

// The number of a letter as the text layer gives it; a letter of one code
// point is that code point, found here without the text layer's work.
char32_t CodeOf(std::string_view letter) {
    if (letter.empty()) return 0;
    size_t pos = 0;
    const char32_t first = engine::Utf8::DecodeNext(letter, pos);
    if (pos == letter.size() && first != engine::Utf8::kReplacement) return first;
    return engine::Graphemes::Code(letter);
}

}  // namespace

LevelLetters::LevelLetters() {
    texts_.reserve(kTextRoom);
}

void LevelLetters::Assign(const WordLetters& words) {
    wordCount_ = static_cast<int>(words.size());
    letterCount_ = 0;
    hasEmptyWord_ = false;
    for (const auto& letters : words) {
        letterCount_ += static_cast<int>(letters.size());
        hasEmptyWord_ = hasEmptyWord_ || letters.empty();
    }
    stored_ = letterCount_ <= kMostLetters && wordCount_ <= kMostLetters;
    distinct_ = 0;
    texts_.clear();
    byByte_.fill(kNone);
    if (!stored_) return;

    int pos = 0;
    for (int w = 0; w < wordCount_; ++w) {
        const auto& letters = words[static_cast<size_t>(w)];
        wordStart_[w] = static_cast<uint16_t>(pos);
        for (const std::string& letter : letters) {
            word_[pos] = static_cast<uint8_t>(w);
            letter_[pos] = Intern(letter);
            ++pos;
        }
    }
    wordStart_[wordCount_] = static_cast<uint16_t>(pos);
    for (int w = wordCount_; w-- > 0;) {
        const int length = Length(w);
        const int later = w + 1 < wordCount_ ? shortestFrom_[w + 1] : length;
        shortestFrom_[w] = static_cast<uint8_t>(std::min(length, later));
        for (int k = 0; k < length; ++k) {
            const int p = wordStart_[w] + k;
            next_[p] = k + 1 < length ? letter_[p + 1] : kNone;
            previous_[p] = k == 1 || k == 2 ? letter_[p - 1] : kNone;
        }
    }
    FindConflicts();
}

// For every position, the positions of other words holding a letter it
// continues with, marked both ways. Positions are grouped by letter first,
// so the work grows with the repeated letters, not with the square of the
// letter count.
void LevelLetters::FindConflicts() {
    std::fill_n(conflicts_.begin(), letterCount_, PositionSet{});
    std::array<uint8_t, kMostLetters + 1> firstOfLetter{};  // by letter id, then positions
    std::array<uint8_t, kMostLetters> byLetter{};
    for (int p = 0; p < letterCount_; ++p)
        ++firstOfLetter[letter_[p] + 1];
    for (int id = 0; id < distinct_; ++id)
        firstOfLetter[id + 1] += firstOfLetter[id];
    std::array<uint8_t, kMostLetters> fill{};
    for (int p = 0; p < letterCount_; ++p) {
        const uint8_t id = letter_[p];
        byLetter[firstOfLetter[id] + fill[id]++] = static_cast<uint8_t>(p);
    }
    const auto mark = [this](int a, int b) {
        conflicts_[a][b >> 6] |= uint64_t{1} << (b & 63);
        conflicts_[b][a >> 6] |= uint64_t{1} << (a & 63);
    };
    for (int p = 0; p < letterCount_; ++p) {
        for (const uint8_t id : {next_[p], previous_[p]}) {
            if (id == kNone) continue;
            for (int i = firstOfLetter[id]; i < firstOfLetter[id + 1]; ++i) {
                const int q = byLetter[i];
                if (word_[q] != word_[p]) mark(p, q);
            }
        }
    }
}

int LevelLetters::PositionOf(int word, int index) const {
    if (!stored_ || word < 0 || word >= wordCount_ || index < 0 || index >= Length(word))
        return kNone;
    return wordStart_[word] + index;
}

std::string_view LevelLetters::Text(int pos) const {
    const uint8_t id = letter_[pos];
    return std::string_view(texts_).substr(textStart_[id], textLength_[id]);
}

uint8_t LevelLetters::Intern(std::string_view text) {
    if (text.size() == 1) {
        uint8_t& id = byByte_[static_cast<unsigned char>(text[0])];
        if (id != kNone) return id;
        id = static_cast<uint8_t>(distinct_);
    } else {
        for (int id = 0; id < distinct_; ++id) {
            if (textLength_[id] == text.size() &&
                std::memcmp(texts_.data() + textStart_[id], text.data(), text.size()) == 0)
                return static_cast<uint8_t>(id);
        }
    }
    textStart_[distinct_] = static_cast<uint32_t>(texts_.size());
    textLength_[distinct_] = static_cast<uint16_t>(std::min<size_t>(text.size(), UINT16_MAX));
    texts_.append(text.substr(0, textLength_[distinct_]));
    codes_[distinct_] = CodeOf(text);
    return static_cast<uint8_t>(distinct_++);
}
