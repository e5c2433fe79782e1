/*
 * Turns test-case texts and numbers into names in one pass over the characters, with the list and
 * number forms both relying on the single-text form.
 */
#include "support/CaseNames.h"

#include <cctype>
#include <cstdio>

namespace testing_support {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string CaseName(std::string_view text) {
    std::string name;
    // A gap is written only when a later name character arrives, so separators at either end leave
    // no underscore.
    bool gap = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digitNext = i + 1 < text.size() && IsDigit(text[i + 1]);
        // A hyphen after a letter or digit is a plain separator: 3-4 gives 3_4, while -4 gives
        // minus4.
        if (c == '-' && digitNext && (i == 0 || !IsWordChar(text[i - 1]))) {
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += "minus";
            continue;
        }
        if (c == '.' && digitNext && i > 0 && IsDigit(text[i - 1])) {
            name += 'p';
            continue;
        }
        if (!IsWordChar(c)) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "empty" : name;
}

std::string CaseName(std::initializer_list<std::string_view> parts) {
    std::string name;
    for (std::string_view part : parts) {
        if (!name.empty()) name += '_';
        // An empty part still adds the word empty, so only an empty list reaches the fallback
        // below.
        name += CaseName(part);
    }
    return name.empty() ? "empty" : name;
}

std::string NumberName(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return CaseName(text);
}

}  // namespace testing_support
