#pragma once
// Unicode classification of single code points.
namespace engine {

class CharInfo {
  public:
    // Letters of any script and decimal digits of any script.
    static bool IsLetterOrDigit(char32_t codePoint);
    // Blanks, tabs, line breaks and the Unicode space separators.
    static bool IsWhiteSpace(char32_t codePoint);
};

}  // namespace engine
