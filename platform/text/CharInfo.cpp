/*
 * Classifies a code point with fixed range tests first and then with the C library's
 * wide-character tables under the locale from UnicodeLocale. Without that locale, a code point
 * that the fixed tests do not settle gives false.
 */
#include "platform/text/CharInfo.h"

#include <wctype.h>

#include "platform/text/UnicodeLocale.h"

namespace engine {
namespace {

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

}  // namespace

bool CharInfo::IsLetterOrDigit(char32_t codePoint) {
    if (codePoint < 0x80) return IsAsciiLetterOrDigit(codePoint);
    const locale_t locale = UnicodeLocale::Get();
    if (!locale || codePoint > 0x10FFFF) return false;
    return iswalnum_l(static_cast<wint_t>(codePoint), locale) != 0;
}

bool CharInfo::IsWhiteSpace(char32_t codePoint) {
    if (codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r')) return true;
    // No-break spaces are spaces too, although the C library leaves them out.
    if (codePoint == 0x85 || codePoint == 0xA0 || codePoint == 0x2007 || codePoint == 0x202F) {
        return true;
    }
    const locale_t locale = UnicodeLocale::Get();
    // The ASCII blanks were all accepted above, so what is left below 0x80 is no space.
    if (codePoint < 0x80 || !locale || codePoint > 0x10FFFF) return false;
    return iswspace_l(static_cast<wint_t>(codePoint), locale) != 0;
}

}  // namespace engine
