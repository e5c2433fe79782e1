#include "services/sync/RecordScramble.h"

#include <gtest/gtest.h>

#include <string>

#include "services/sync/FacebookModel.h"

namespace {

struct ScrambleCase {
    const char* name;
    std::string text;
    std::string base64;  // its Base64 form, for the reader
    std::string sent;
};

class RecordScrambleTest : public testing::TestWithParam<ScrambleCase> {};

TEST_P(RecordScrambleTest, ScramblesExactlyAndBack) {
    const ScrambleCase& c = GetParam();
    EXPECT_EQ(record_scramble::Scramble(c.text), c.sent) << c.base64;
    EXPECT_EQ(record_scramble::Unscramble(c.sent), c.text);
}

// "+", "/" and "=" in the Base64 form: the part before the first "=" is
// reversed, the padding stays at the end, and the three are percent-encoded.
INSTANTIATE_TEST_SUITE_P(Vectors, RecordScrambleTest,
                         testing::Values(ScrambleCase{"NoPadding", "abc", "YWJj", "jJWY"},
                                         ScrambleCase{"OnePad", "ab", "YWI=", "IWY%3D"},
                                         ScrambleCase{"TwoPads", "a", "YQ==", "QY%3D%3D"},
                                         ScrambleCase{"Plus", "?>>", "Pz4+", "%2B4zP"},
                                         ScrambleCase{"Slash", "?\u00bf", "P8K/", "%2FK8P"},
                                         ScrambleCase{"SlashAndPad", "\u00df\u00fc>",
                                                      "w5/DvD4=", "4DvD%2F5w%3D"},
                                         ScrambleCase{"Empty", "", "", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RecordUnscrambleTest, LowerCaseEscapesAndAPlainPlusAreRead) {
    EXPECT_EQ(record_scramble::Unscramble("IWY%3d"), "ab");
    // A "+" that reaches us unescaped is a Base64 symbol, never a blank.
    EXPECT_EQ(record_scramble::Unscramble("+4zP"), "?>>");
}

TEST(RecordUnscrambleTest, GarbageGivesNothing) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not Base64", "%%%not base64!"},
        {"length not a multiple of four", "jJW"},
        {"padding in the middle", "Y%3DWJ"},
        {"URL-safe alphabet", "-_8P"},
        {"blank inside", "jJ WY"},
        // The Base64 of the bytes FF FE is //4= : not UTF-8 once decoded.
        {"bytes that are not UTF-8", "4%2F%2F%3D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record_scramble::Unscramble(c.text), std::nullopt) << c.name;
    }
}

TEST(RecordScrambleReverseTest, ReversesLettersNotBytes) {
    EXPECT_EQ(FacebookModel::Reverse("abc"), "cba");
    EXPECT_EQ(FacebookModel::Reverse("\u00e9t\u00e9!"), "!\u00e9t\u00e9");
    EXPECT_EQ(FacebookModel::Reverse(""), "");
}

}  // namespace
