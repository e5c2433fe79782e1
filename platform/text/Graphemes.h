#pragma once
// Text as a sequence of letters, where a letter is one user-perceived
// character: an extended grapheme cluster as ICU finds it (a Thai consonant
// with its vowel and tone marks, a Devanagari or Bengali conjunct with its
// vowel sign, a Persian letter with a following joiner). A letter is never
// half of one of these. Ill-formed UTF-8 is read the way Utf8 reads it: each
// ill-formed subsequence is one U+FFFD, which is a letter of its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Graphemes {
  public:
    // One string per letter, in order; always well-formed UTF-8.
    static std::vector<std::string> Split(std::string_view text);
    static size_t Count(std::string_view text);
    // Up to `length` letters from letter `start`; a start past the end gives
    // the empty text.
    static std::string Substring(std::string_view text, size_t start,
                                 size_t length = std::string_view::npos);
    // The first letter of the text ("" for the empty text).
    static std::string First(std::string_view text);

    // A number that names a letter, for comparing letters without comparing
    // texts: a letter of one code point is that code point; a longer letter
    // gets a number above U+10FFFF that stays the same for the life of the
    // process. Only the first letter of `letter` counts; "" gives 0.
    static char32_t Code(std::string_view letter);
};

}  // namespace engine
