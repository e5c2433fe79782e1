#pragma once
// Upper case by the rules of a language, named by its stem ("us", "tr", "el"),
// through ICU's full case mapping for that language:
// - "tr", "az": dotted i becomes İ (U+0130); dotless ı becomes I.
// - "el": accents are dropped in capitals (ά becomes Α, ΐ becomes Ϊ) and
//   final sigma becomes Σ.
// - "lt": a combining dot above after i, j or į is dropped, since the capital
//   letter carries no dot.
// - German ß becomes SS, so the text can grow.
// The stem is matched without regard to case; a trailing "_" is ignored; "us"
// is English. Ill-formed UTF-8 becomes U+FFFD first.
#include <string>
#include <string_view>

namespace engine {

class TextCase {
  public:
    static std::string ToUpper(std::string_view text, std::string_view languageStem);
    // The ICU locale that carries the case rules of a language stem.
    static std::string LocaleOf(std::string_view languageStem);
};

}  // namespace engine
