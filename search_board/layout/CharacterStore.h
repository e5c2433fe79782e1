#pragma once
// The filler alphabets of the word-search grid, one per language code (the
// language prefix without its "_": "us", "de", "tr"). A cell that no word
// covers takes a letter of the language's alphabet at a uniform random index;
// a code without an alphabet of its own takes "us". Each entry of a table is
// one filler letter (one code point): some alphabets hold combining signs as
// letters of their own (Bengali, Hindi, Thai, Persian, Urdu) and the German
// one a lower-case sharp s.
//
// Turkish also holds the dotted capital I (U+0130), which Turkish words use
// and which would otherwise never appear among the fillers.
#include <string>
#include <string_view>
#include <vector>

class CharacterStore {
  public:
    struct Alphabet {
        std::string_view code;
        std::vector<std::string> letters;  // one UTF-8 text per entry, in table order
        std::vector<char32_t> codes;       // the code point of each entry
    };

    // The alphabet of a language code ("us_" and "US" are read as "us").
    static const Alphabet& For(std::string_view languageCode);
    // Every alphabet, in table order ("us" first).
    static const std::vector<Alphabet>& All();
    // True when the code has an alphabet of its own.
    static bool Has(std::string_view languageCode);
};
