/*
 * Checks how numbers are shortened with the units K, M and B, first as plain text and then placed
 * into a format string. Integers of both widths and floats go through overloads of the same two
 * functions and must agree on the units.
 */
#include "toolkit/utils/ValueShortCut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace GUIToolkit::Mathf {
namespace {

TEST(ValueShortCutTest, ShortensByThousands) {
    // Digits are kept, not rounded: 1234 / 1000 gives 1.234K. B is the largest unit, so larger
    // values just grow before it, and -5000 stays unshortened.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},          {999, "999"},       {1000, "1K"},
        {1500, "1.5K"},    {1234, "1.234K"},   {999999, "999.999K"},
        {2500000, "2.5M"}, {1000000000, "1B"}, {1234567890123, "1234.567890123B"},
        {-5000, "-5000"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ValueShortCut::ShortForValue(value), expected) << value;
        // Runs the 32-bit overload on the same case when the value fits. Only 1234567890123 is
        // left out, since the cast would change it.
        if (value >= INT32_MIN && value <= INT32_MAX) {
            EXPECT_EQ(ValueShortCut::ShortForValue(static_cast<int32_t>(value)), expected) << value;
        }
    }
}

TEST(ValueShortCutTest, ShortensFloats) {
    EXPECT_EQ(ValueShortCut::ShortForValue(2500.0f), "2.5K");
    EXPECT_EQ(ValueShortCut::ShortForValue(3e9f), "3B");
    EXPECT_EQ(ValueShortCut::ShortForValue(12.5f), "12.5");
    EXPECT_EQ(ValueShortCut::ShortForValue(-0.25f), "-0.25");
}

TEST(ValueShortCutTest, PutsTheNumberIntoAFormat) {
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(1500, "{0}"), "1.5K");
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(int64_t{2500000}, "x{0}"), "x2.5M");
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(999, "({0})"), "(999)");
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(7.5f, "{0} coins"), "7.5 coins");
    // The unit is appended after the formatted text, not put in with the number. Without a
    // placeholder the 2 is lost but the K remains.
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(2000, "no placeholder"), "no placeholderK");
}

}  // namespace
}  // namespace GUIToolkit::Mathf
