#pragma once
// UTF-8 text as a sequence of code points: lengths, substrings and splits
// count code points, never bytes. The game's letters are user-perceived
// characters, which may hold several code points: see Graphemes. Ill-formed input
// never crashes or reads past the end: every maximal ill-formed subsequence
// decodes to one U+FFFD, and encoding never writes an invalid sequence.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
  public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    // Decodes the code point that starts at byte `pos` and moves `pos` past it.
    // At or past the end it returns U+FFFD and leaves `pos` at the end.
    static char32_t DecodeNext(std::string_view text, size_t& pos);
    static std::u32string Decode(std::string_view text);

    // Appends one code point; surrogates and values above U+10FFFF become U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(char32_t codePoint);
    static std::string Encode(std::u32string_view codePoints);

    // True when the text is well-formed UTF-8 throughout (no stray, missing or
    // overlong bytes, no surrogates, nothing above U+10FFFF).
    static bool IsValid(std::string_view text);

    static size_t Length(std::string_view text);
    // Up to `length` code points from code point `start`; a start past the end
    // gives the empty text. The result is always well-formed.
    static std::string Substring(std::string_view text, size_t start,
                                 size_t length = std::string_view::npos);
    // One string per code point, in order.
    static std::vector<std::string> Split(std::string_view text);
};

}  // namespace engine
