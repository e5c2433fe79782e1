/*
 * Runs one table of code points through both classifiers, so each row fixes the two answers
 * together.
 */
#include "platform/text/CharInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(CharInfoTest, ClassifiesLettersDigitsAndSpaces) {
    struct Case {
        char32_t c;
        bool letterOrDigit;
        bool whiteSpace;
    };
    // Underscore, hyphen and @ belong to neither class, while the no-break space U+00A0 does count
    // as white space. 0x110000 is one above the last Unicode code point and must give false twice.
    const std::vector<Case> cases = {
        {U'a', true, false},
        {U'Z', true, false},
        {U'7', true, false},
        {U'_', false, false},
        {U'-', false, false},
        {U'@', false, false},
        {U'\u00F6', true, false},
        {U'\u0645', true, false},
        {U'\u0663', true, false},
        {U'\u4E2D', true, false},
        {U' ', false, true},
        {U'\t', false, true},
        {U'\n', false, true},
        {U'\u00A0', false, true},
        {U'\u3000', false, true},
        {U'\uFFFD', false, false},
        {char32_t{0x110000}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharInfo::IsLetterOrDigit(c.c), c.letterOrDigit)
            << std::hex << static_cast<uint32_t>(c.c);
        EXPECT_EQ(CharInfo::IsWhiteSpace(c.c), c.whiteSpace)
            << std::hex << static_cast<uint32_t>(c.c);
    }
}

}  // namespace
}  // namespace engine
