#pragma once
// Answers whether a word outside the level is a real word of the language in
// play, so that the drag verdict may count it as a bonus word. The game ships
// no lookup: without a provider WordDictionary::Match answers no.
#include <string>

class IBonusWordLookup {
  public:
    virtual ~IBonusWordLookup() = default;
    virtual bool IsBonusWord(const std::string& word) const = 0;
};
