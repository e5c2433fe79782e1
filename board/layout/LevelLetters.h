#pragma once
// The letters of a level as small numbers, for the layout generator: every
// letter position of the level (word by word, in level order) with its word,
// its letter and the letters it continues with. A letter is whatever text the
// caller split a word into; equal texts are the same letter.
//
// Storage is fixed (the largest board holds LetterMap::kCells letters), so
// taking a level touches the heap only for letter texts longer than the room
// reserved for them, and for letters of more than one code point (whose
// number the text layer keeps).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/layout/LetterMap.h"

class LevelLetters {
  public:
    using WordLetters = std::vector<std::vector<std::string>>;
    static constexpr int kMostLetters = LetterMap::kCells;
    // No position, and no letter to continue with. Letter ids stay below
    // kNoLetter - 1, so that a cell can mark "no letter" with a value that
    // no position continues with.
    static constexpr uint8_t kNone = 0xFF;

    LevelLetters();

    // The level's words, each already split into its letters. A level with
    // more letters (or words) than the largest board keeps only its counts:
    // stored() is then false and no position may be asked for.
    void Assign(const WordLetters& words);

    int wordCount() const { return wordCount_; }
    int letterCount() const { return letterCount_; }
    bool hasEmptyWord() const { return hasEmptyWord_; }
    bool stored() const { return stored_; }

    int Start(int word) const { return wordStart_[word]; }
    int Length(int word) const { return wordStart_[word + 1] - wordStart_[word]; }
    // The shortest word length from `word` to the last word; 0 past the end.
    int ShortestFrom(int word) const { return word < wordCount_ ? shortestFrom_[word] : 0; }
    // The position of letter `index` of a word; kNone outside the level.
    int PositionOf(int word, int index) const;

    uint8_t Word(int pos) const { return word_[pos]; }
    int IndexInWord(int pos) const { return pos - wordStart_[word_[pos]]; }
    uint8_t Letter(int pos) const { return letter_[pos]; }
    std::string_view Text(int pos) const;
    // The letter's number (engine::Graphemes::Code), found once per letter.
    char32_t Code(int pos) const { return codes_[letter_[pos]]; }
    // Positions as bits, indexed by any uint8_t position (kNone included).
    using PositionSet = std::array<uint64_t, 4>;
    static unsigned Has(const PositionSet& set, uint8_t pos) {
        return static_cast<unsigned>(set[pos >> 6] >> (pos & 63)) & 1u;
    }
    // The positions of other words that, lying beside `pos`, would give one
    // of the two words a second path: the letter at `pos` is followed by
    // theirs in its word (or, for a second or third letter, preceded by it),
    // or the other way round. Empty for kNone.
    const PositionSet& ConflictsOf(uint8_t pos) const { return conflicts_[pos]; }

  private:
    uint8_t Intern(std::string_view text);
    void FindConflicts();

    int wordCount_ = 0;
    int letterCount_ = 0;
    int distinct_ = 0;
    bool hasEmptyWord_ = false;
    bool stored_ = true;
    std::array<uint16_t, kMostLetters + 1> wordStart_{};
    std::array<uint8_t, kMostLetters> shortestFrom_{};
    std::array<uint8_t, kMostLetters> word_{};
    std::array<uint8_t, kMostLetters> letter_{};
    std::array<uint8_t, kMostLetters> next_{};
    std::array<uint8_t, kMostLetters> previous_{};
    // Indexed by any uint8_t, so that a cell without a position finds none.
    std::array<PositionSet, 256> conflicts_{};
    // Distinct letters: their texts one after the other in texts_.
    std::array<uint32_t, kMostLetters> textStart_{};
    std::array<uint16_t, kMostLetters> textLength_{};
    std::array<char32_t, kMostLetters> codes_{};
    std::array<uint8_t, 256> byByte_{};  // the id of each one-byte letter
    std::string texts_;
};
