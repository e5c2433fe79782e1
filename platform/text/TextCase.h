#pragma once
// Upper case by the rules of a language, named by its stem ("us", "tr", "de").
//
// Every letter takes its simple Unicode upper-case mapping (one code point for
// one code point, so letter positions do not move), with these language rules
// on top:
// - "tr", "az": dotted i becomes İ (U+0130); dotless ı becomes I.
// - "lt": a combining dot above (U+0307) after i, j or į is dropped, since the
//   capital letter carries no dot.
// German ß has no one-letter capital and stays ß in every language; Greek
// letters keep their accents (ά becomes Ά) and final sigma becomes Σ.
// The stem is matched without regard to case; a trailing "_" is ignored.
#include <string>
#include <string_view>

namespace engine {

class TextCase {
  public:
    static char32_t ToUpper(char32_t letter, std::string_view languageStem);
    static std::string ToUpper(std::string_view text, std::string_view languageStem);
};

}  // namespace engine
