#include "platform/text/TextCase.h"

#include <wctype.h>

#include "platform/text/UnicodeLocale.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

enum class CaseRules { Default, Turkic, Lithuanian };

constexpr char32_t kCombiningDotAbove = 0x0307;

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StemIs(std::string_view stem, std::string_view name) {
    if (!stem.empty() && stem.back() == '_') stem.remove_suffix(1);
    if (stem.size() != name.size()) return false;
    for (size_t i = 0; i < stem.size(); ++i) {
        if (Lower(stem[i]) != name[i]) return false;
    }
    return true;
}

CaseRules RulesFor(std::string_view stem) {
    if (StemIs(stem, "tr") || StemIs(stem, "az")) return CaseRules::Turkic;
    if (StemIs(stem, "lt")) return CaseRules::Lithuanian;
    return CaseRules::Default;
}

char32_t SimpleUpper(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
    const locale_t locale = UnicodeLocale::Get();
    if (!locale || c > 0x10FFFF) return c;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
}

char32_t Upper(char32_t c, CaseRules rules) {
    if (rules == CaseRules::Turkic && c == U'i') return 0x0130;
    return SimpleUpper(c);
}

// Letters whose dot disappears when an accent is put on top of them.
bool IsSoftDotted(char32_t c) {
    switch (c) {
        case U'i':
        case U'j':
        case 0x012F:  // į
        case 0x0268:  // ɨ
        case 0x0456:  // Cyrillic і
        case 0x0458:  // Cyrillic ј
        case 0x1E2D:  // ḭ
        case 0x1ECB:  // ị
            return true;
        default:
            return false;
    }
}

// Marks that sit below the letter and so do not hide a soft dot.
bool IsMarkBelow(char32_t c) {
    return c == 0x0323 || c == 0x0328;
}

bool FollowsSoftDotted(const std::u32string& letters, size_t index) {
    while (index > 0) {
        const char32_t previous = letters[--index];
        if (IsSoftDotted(previous)) return true;
        if (!IsMarkBelow(previous)) return false;
    }
    return false;
}

}  // namespace

char32_t TextCase::ToUpper(char32_t letter, std::string_view languageStem) {
    return Upper(letter, RulesFor(languageStem));
}

std::string TextCase::ToUpper(std::string_view text, std::string_view languageStem) {
    const CaseRules rules = RulesFor(languageStem);
    const std::u32string letters = Utf8::Decode(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i];
        const bool droppedDot = rules == CaseRules::Lithuanian && c == kCombiningDotAbove &&
                                FollowsSoftDotted(letters, i);
        if (droppedDot) continue;
        Utf8::Append(out, Upper(c, rules));
    }
    return out;
}

}  // namespace engine
