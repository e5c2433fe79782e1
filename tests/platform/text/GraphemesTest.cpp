#include "platform/text/Graphemes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Split {
    const char* name;
    std::string text;
    std::vector<std::string> letters;
};

class GraphemesSplitTest : public testing::TestWithParam<Split> {};

TEST_P(GraphemesSplitTest, SplitsIntoUserPerceivedLetters) {
    const Split& c = GetParam();
    EXPECT_EQ(Graphemes::Split(c.text), c.letters);
    EXPECT_EQ(Graphemes::Count(c.text), c.letters.size());
    std::string joined;
    for (const std::string& letter : c.letters)
        joined += letter;
    EXPECT_EQ(joined, Graphemes::Substring(c.text, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphemesSplitTest,
    testing::Values(
        Split{"Latin", "CAT", {"C", "A", "T"}},
        // A decomposed é (e + U+0301) is one letter.
        Split{"CombiningAccent", "e\u0301t\u00E9", {"e\u0301", "t", "\u00E9"}},
        // กิน: ko kai with sara i above, then no nu.
        Split{"ThaiVowelAbove", "\u0E01\u0E34\u0E19", {"\u0E01\u0E34", "\u0E19"}},
        // ก่อน: ko kai with mai ek, o ang, no nu.
        Split{"ThaiToneMark", "\u0E01\u0E48\u0E2D\u0E19", {"\u0E01\u0E48", "\u0E2D", "\u0E19"}},
        // ที่: tho thahan with sara ii and mai ek, both marks on one letter.
        Split{"ThaiTwoMarks", "\u0E17\u0E35\u0E48", {"\u0E17\u0E35\u0E48"}},
        // เกม: the leading vowel sara e stands as a letter of its own.
        Split{"ThaiLeadingVowel", "\u0E40\u0E01\u0E21", {"\u0E40", "\u0E01", "\u0E21"}},
        // क्षमा: the conjunct क्ष (ka, virama, ssa) and मा.
        Split{"DevanagariConjunct", "\u0915\u094D\u0937\u092E\u093E",
              {"\u0915\u094D\u0937", "\u092E\u093E"}},
        // नमस्ते: na, ma and the conjunct स्ते with its vowel sign.
        Split{"DevanagariConjunctWithVowel", "\u0928\u092E\u0938\u094D\u0924\u0947",
              {"\u0928", "\u092E", "\u0938\u094D\u0924\u0947"}},
        // किताब: the vowel sign i stays with its consonant.
        Split{"DevanagariVowelSign", "\u0915\u093F\u0924\u093E\u092C",
              {"\u0915\u093F", "\u0924\u093E", "\u092C"}},
        // ক্ষমা in Bengali.
        Split{"BengaliConjunct", "\u0995\u09CD\u09B7\u09AE\u09BE",
              {"\u0995\u09CD\u09B7", "\u09AE\u09BE"}},
        // می‌خواهم: the zero-width non-joiner stays with the letter before it.
        Split{"PersianJoiner", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
              {"\u0645", "\u06CC\u200C", "\u062E", "\u0648", "\u0627", "\u0647", "\u0645"}},
        // بِن: beh with kasra, noon.
        Split{"ArabicMark", "\u0628\u0650\u0646", {"\u0628\u0650", "\u0646"}},
        Split{"BrokenBytes", "a\xFF" "b", {"a", "\uFFFD", "b"}},
        Split{"Empty", "", {}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(GraphemesTest, TakesWholeLettersFromAText) {
    const std::string thai = "\u0E01\u0E34\u0E19\u0E02\u0E49\u0E32\u0E27";  // กินข้าว
    EXPECT_EQ(Graphemes::First(thai), "\u0E01\u0E34");
    EXPECT_EQ(Graphemes::Substring(thai, 1, 2), "\u0E19\u0E02\u0E49");
    EXPECT_EQ(Graphemes::Substring(thai, 3), "\u0E32\u0E27");
    EXPECT_EQ(Graphemes::Substring(thai, 9), "");
    EXPECT_EQ(Graphemes::Substring(thai, 0, 0), "");
    EXPECT_EQ(Graphemes::First(""), "");
}

TEST(GraphemesTest, NumbersLettersConsistently) {
    EXPECT_EQ(Graphemes::Code("A"), U'A');
    EXPECT_EQ(Graphemes::Code("\u0E19"), U'\u0E19');
    EXPECT_EQ(Graphemes::Code(""), 0u);
    const char32_t ki = Graphemes::Code("\u0E01\u0E34");
    EXPECT_GT(ki, char32_t{0x10FFFF});
    EXPECT_EQ(Graphemes::Code("\u0E01\u0E34"), ki);
    EXPECT_EQ(Graphemes::Code("\u0E01\u0E34\u0E19"), ki);  // only the first letter counts
    EXPECT_NE(Graphemes::Code("\u0E01\u0E35"), ki);
    EXPECT_NE(Graphemes::Code("\u0E01"), ki);
}

}  // namespace
}  // namespace engine
