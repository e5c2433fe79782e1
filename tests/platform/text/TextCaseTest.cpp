/*
 * Checks the upper-casing of UTF-8 text by language, and the choice of a locale name from a
 * language stem. One parameterised body runs a table in which each row holds a stem, an input and
 * the exact bytes expected, so a new language rule needs a new row and no new code. Several rows
 * come in contrasting pairs: a rule holds for the language that has it and is absent under another
 * stem. The locale lookup has a plain test of its own.
 */
#include "platform/text/TextCase.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// `name` becomes the suffix of the generated test's name, so it must be unique in the table and
// hold just letters, digits or underscores.
struct UpperCase {
    const char* name;
    const char* stem;
    const char* text;
    const char* expected;
};

class TextCaseUpperTest : public testing::TestWithParam<UpperCase> {};

TEST_P(TextCaseUpperTest, UpperCasesByLanguage) {
    const UpperCase& c = GetParam();
    // The text goes in before the stem, the reverse of their order in the struct. Both are
    // strings, so a swap would still compile.
    EXPECT_EQ(TextCase::ToUpper(c.text, c.stem), c.expected);
}

// The output may differ in length from the input: the German sharp s turns into two letters, and
// under "lt" the bytes CC 87 vanish after an i while the accent CC 80 behind them stays. Under
// "us" the same CC 87 is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCaseUpperTest,
    testing::Values(UpperCase{"EnglishI", "us", "istanbul", "ISTANBUL"},
                    UpperCase{"TurkishDottedI", "tr", "istanbul", "\xC4\xB0STANBUL"},
                    UpperCase{"TurkishDotlessI", "tr", "\xC4\xB1s\xC4\xB1k", "ISIK"},
                    UpperCase{"AzeriDottedI", "az", "bir", "B\xC4\xB0R"},
                    UpperCase{"DotlessIElsewhere", "us", "\xC4\xB1", "I"},
                    UpperCase{"StemCaseAndPrefix", "TR_", "i", "\xC4\xB0"},
                    UpperCase{"GermanSharpSGrows", "de", "stra\u00DFe \u00E4", "STRASSE \u00C4"},
                    UpperCase{"GreekDropsAccents", "el", "\u03AC\u03BB\u03BC\u03B1",
                              "\u0391\u039B\u039C\u0391"},
                    UpperCase{"GreekFinalSigma", "el", "\u03BB\u03CC\u03B3\u03BF\u03C2",
                              "\u039B\u039F\u0393\u039F\u03A3"},
                    UpperCase{"GreekKeepsDiaeresis", "el", "\u03C0\u03C1\u03C9\u03CA\u03BD\u03CC",
                              "\u03A0\u03A1\u03A9\u03AA\u039D\u039F"},
                    UpperCase{"GreekAccentElsewhere", "us", "\u03AC", "\u0386"},
                    UpperCase{"TurkishWordMixed", "tr", "\u00E7i\u00E7ek \u0131\u015F\u0131k",
                              "\u00C7\u0130\u00C7EK I\u015EIK"},
                    UpperCase{"ThaiHasNoCase", "th", "\u0E01\u0E34\u0E19", "\u0E01\u0E34\u0E19"},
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

// Case and a trailing underscore do not matter, and an empty or unknown stem falls back to "en".
TEST(TextCaseTest, NamesTheLocaleOfAStem) {
    EXPECT_EQ(TextCase::LocaleOf("us_"), "en");
    EXPECT_EQ(TextCase::LocaleOf("TR"), "tr");
    EXPECT_EQ(TextCase::LocaleOf(""), "en");
    EXPECT_EQ(TextCase::LocaleOf("x-y"), "en");
}

}  // namespace
}  // namespace engine
