#include "platform/text/TextCase.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct UpperCase {
    const char* name;
    const char* stem;
    const char* text;
    const char* expected;
};

class TextCaseUpperTest : public testing::TestWithParam<UpperCase> {};

TEST_P(TextCaseUpperTest, UpperCasesByLanguage) {
    const UpperCase& c = GetParam();
    EXPECT_EQ(TextCase::ToUpper(c.text, c.stem), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCaseUpperTest,
    testing::Values(UpperCase{"EnglishI", "us", "istanbul", "ISTANBUL"},
                    UpperCase{"TurkishDottedI", "tr", "istanbul", "\xC4\xB0STANBUL"},
                    UpperCase{"TurkishDotlessI", "tr", "\xC4\xB1s\xC4\xB1k", "ISIK"},
                    UpperCase{"AzeriDottedI", "az", "bir", "B\xC4\xB0R"},
                    UpperCase{"DotlessIElsewhere", "us", "\xC4\xB1", "I"},
                    UpperCase{"StemCaseAndPrefix", "TR_", "i", "\xC4\xB0"},
                    UpperCase{"GermanSharpSStays", "de",
                              "stra\xC3\x9F"
                              "e \xC3\xA4",
                              "STRA\xC3\x9F"
                              "E \xC3\x84"},
                    UpperCase{"GreekKeepsAccents", "el", "\xCE\xAC\xCE\xBB\xCE\xBC\xCE\xB1",
                              "\xCE\x86\xCE\x9B\xCE\x9C\xCE\x91"},
                    UpperCase{"GreekFinalSigma", "el", "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82",
                              "\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3"},
                    UpperCase{"Russian", "ru", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
                              "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},
                    UpperCase{"LithuanianDropsDotAfterI", "lt", "i\xCC\x87\xCC\x80", "I\xCC\x80"},
                    UpperCase{"LithuanianDotAfterOgonek", "lt", "\xC4\xAF\xCC\x87", "\xC4\xAE"},
                    UpperCase{"LithuanianKeepsOtherDots", "lt", "a\xCC\x87", "A\xCC\x87"},
                    UpperCase{"OtherLanguagesKeepDot", "us", "i\xCC\x87", "I\xCC\x87"},
                    UpperCase{"ArabicUnchanged", "ar", "\xD9\x84\xD8\xB9\xD8\xA8 1",
                              "\xD9\x84\xD8\xB9\xD8\xA8 1"},
                    UpperCase{"InvalidBytesReplaced", "us", "a\xFF", "A\xEF\xBF\xBD"},
                    UpperCase{"Empty", "tr", "", ""}),
    [](const auto& test) { return test.param.name; });

TEST(TextCaseTest, UpperCasesOneLetter) {
    EXPECT_EQ(TextCase::ToUpper(U'i', "tr"), U'\u0130');
    EXPECT_EQ(TextCase::ToUpper(U'i', "us"), U'I');
    EXPECT_EQ(TextCase::ToUpper(U'\u00E4', "de"), U'\u00C4');
    EXPECT_EQ(TextCase::ToUpper(U'\u044F', "uk"), U'\u042F');
    EXPECT_EQ(TextCase::ToUpper(U'7', "us"), U'7');
    EXPECT_EQ(TextCase::ToUpper(char32_t{0x110000}, "us"), char32_t{0x110000});
}

}  // namespace
}  // namespace engine
