/*
 * Decides whether typed text has the form of an e-mail address by scanning it rather than using a
 * regular expression. IsEmail decodes the UTF-8 into code points, trims it, cuts it at the first
 * "@" and has each side split at its dots and checked part by part.
 */
#include "toolkit/utils/GUITextTool.h"

#include <string>
#include <vector>

#include "platform/text/CharInfo.h"
#include "platform/text/Utf8.h"

namespace GUIToolkit::Text {
namespace {

using Letters = std::u32string_view;

bool IsWordChar(char32_t c) {
    return c == U'_' || engine::CharInfo::IsLetterOrDigit(c);
}

bool AllWordChars(Letters part, bool allowHyphen) {
    if (part.empty()) return false;
    for (char32_t c : part) {
        if (!IsWordChar(c) && !(allowHyphen && c == U'-')) return false;
    }
    return true;
}

std::vector<Letters> SplitAtDots(Letters text) {
    std::vector<Letters> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find(U'.', start);
        // The remainder is pushed even when empty, so the result holds at least one part.
        parts.push_back(text.substr(start, dot == Letters::npos ? Letters::npos : dot - start));
        if (dot == Letters::npos) return parts;
        start = dot + 1;
    }
}

// Letters, digits, "_" or "-" first; every later part word characters only.
bool IsLocalPart(Letters local) {
    const std::vector<Letters> parts = SplitAtDots(local);
    for (size_t i = 0; i < parts.size(); ++i) {
        // A hyphen is accepted in the first part alone: "a-b.c" passes and "a.b-c" does not.
        if (!AllWordChars(parts[i], i == 0)) return false;
    }
    return true;
}

// At least two parts of word characters, the last of 2 to 5 of them.
bool IsDomain(Letters domain) {
    const std::vector<Letters> parts = SplitAtDots(domain);
    if (parts.size() < 2) return false;
    for (Letters part : parts) {
        if (!AllWordChars(part, false)) return false;
    }
    const size_t last = parts.back().size();
    return last >= 2 && last <= 5;
}

Letters Trimmed(Letters text) {
    while (!text.empty() && engine::CharInfo::IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && engine::CharInfo::IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool GUITextTool::IsEmail(std::string_view strInput) {
    // The views used below point into this string, so it must stay alive until the checks are
    // done.
    const std::u32string decoded = engine::Utf8::Decode(strInput);
    const Letters address = Trimmed(decoded);
    const size_t at = address.find(U'@');
    if (at == Letters::npos) return false;
    // A second "@" ends up in the domain and fails there, as it is not a word character.
    return IsLocalPart(address.substr(0, at)) && IsDomain(address.substr(at + 1));
}

}  // namespace GUIToolkit::Text
