#pragma once
// The Debian word list of each shipped language, and which of a set of
// upper-case level words it knows. Lists come in four forms: plain lists of
// words, hunspell dictionaries whose stems are whole words, hunspell
// dictionaries that need their affix rules (asked through libhunspell), and
// the Finnish morphology of Voikko (asked word by word).
#include <set>
#include <string>
#include <vector>

namespace content {

enum class ListKind { Plain, Stems, Affixed, Voikko };

struct WordListSource {
    const char* stem;
    ListKind kind;
    const char* path;  // the list, the .dic file, or the Voikko language
    const char* encoding = "UTF-8";  // of plain lists; dictionaries name theirs
};

// Lines split at CR and LF with empty lines dropped, as the level reader does.
std::vector<std::string> SplitLines(const std::string& text);

// The list of a language stem; nullptr when the language has none.
const WordListSource* WordListOf(const std::string& stem);
// Empty when the list can be read here; otherwise why not (package missing,
// library not built in).
std::string Unavailable(const WordListSource& source);
// The words of `wanted` (upper case, NFC) that the list knows, in the
// language's upper case.
std::set<std::string> KnownWords(const WordListSource& source, const std::string& stem,
                                 const std::set<std::string>& wanted);

}  // namespace content
