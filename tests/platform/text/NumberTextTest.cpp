/*
 * Fixes the text form of numbers and the rules for reading them back. Writing is checked for
 * integers, doubles and floats, each with its own number of significant digits; reading returns an
 * empty optional for text that is not entirely a number in range. The two directions are not
 * symmetric: NaN and infinity can be written, but "nan" and "inf" are refused. The last test
 * repeats a few calls under another process locale.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The extremes show that 64-bit values are not narrowed and that the unsigned maximum does not
// turn negative.
TEST(NumberTextTest, WritesWholeNumbers) {
    EXPECT_EQ(NumberText::ToText(0), "0");
    EXPECT_EQ(NumberText::ToText(-42), "-42");
    EXPECT_EQ(NumberText::ToText(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(NumberText::ToText(std::numeric_limits<int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(NumberText::ToText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(NumberTextTest, WritesDoublesInTheGeneralForm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is stored as slightly more than
    // 0.3 and prints as "0.3". The exponent form starts at 1E+15 and below 0.0001, with a sign and
    // at least two digits. Negative zero loses its sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {1.5, "1.5"},        {1.234, "1.234"},
        {2.5, "2.5"},        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},  {1.0 / 3, "0.333333333333333"},
        {-7.0, "-7"},        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},     {1.5e-7, "1.5E-07"},
        {0.0001, "0.0001"},  {1e-5, "1E-05"},
        {0.0, "0"},          {-0.0, "0"},
        {nan, "NaN"},        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NumberText::ToText(value), expected) << expected;
    }
}

TEST(NumberTextTest, LimitsSignificantDigits) {
    EXPECT_EQ(NumberText::ToText(3.14159, 3), "3.14");
    // A limit of 0 still leaves one digit.
    EXPECT_EQ(NumberText::ToText(3.14159, 0), "3");
    EXPECT_EQ(NumberText::ToText(0.1f), "0.1");
    EXPECT_EQ(NumberText::ToText(1.1f), "1.1");
    EXPECT_EQ(NumberText::ToText(1234567.0f), "1234567");
    // Floats get seven digits. 1234567 fits, but 16777216 has eight, so it is rounded to 1.677722
    // and takes the exponent form.
    EXPECT_EQ(NumberText::ToText(16777216.0f), "1.677722E+07");
}

TEST(NumberTextTest, ParsesWholeNumbersOrFails) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<int64_t> asInt64;
    };
    // Blanks around the number and a single plus sign are accepted, anything else beside the
    // digits is not. 2147483648 is one too large for int but fits int64_t; 9223372036854775808
    // fits neither.
    const std::vector<Case> cases = {
        {"42", 42, 42},
        {" -7 \n", -7, -7},
        {"+3", 3, 3},
        {"-2147483648", std::numeric_limits<int>::min(), -2147483648LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"9223372036854775807", std::nullopt, std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::TryParseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(NumberText::TryParseInt64(c.text), c.asInt64) << c.text;
    }
}

TEST(NumberTextTest, ParsesDecimalsOrFails) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // A comma is not a decimal point, and 1e400 is refused because the largest double is about
    // 1.8e308.
    const std::vector<Case> cases = {
        {"1.5", 1.5},
        {"-2", -2.0},
        {"+0.25", 0.25},
        {" 2.5 ", 2.5},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {".5", 0.5},
        {"1,5", std::nullopt},
        {"", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5f", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::TryParseDouble(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(NumberText::TryParseFloat("2.5"), 2.5f);
    // Above the float maximum of about 3.4e38, though a double could hold it.
    EXPECT_EQ(NumberText::TryParseFloat("3.4e39"), std::nullopt);
}

// A process locale with a decimal comma changes nothing.
TEST(NumberTextTest, IgnoresTheProcessLocale) {
    // Copied into a string because later setlocale calls may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null and changes nothing for a locale that is not installed, so
        // skipping below needs no restore.
        if (std::setlocale(LC_ALL, name)) {
            found = true;
            break;
        }
    }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(NumberText::ToText(1.5), "1.5");
    EXPECT_EQ(NumberText::TryParseDouble("2.5"), 2.5);
    EXPECT_EQ(NumberText::TryParseDouble("2,5"), std::nullopt);
    // The locale belongs to the whole process and would otherwise carry over into later tests. The
    // EXPECT checks above do not end the test, so this line is reached even when they fail.
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace engine
