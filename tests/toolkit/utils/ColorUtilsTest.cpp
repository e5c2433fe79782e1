/*
 * Checks colour parsing, RGB and HSV conversion, comparison, unpacking and mixing. Expected
 * channels are written as byte / 255 where the input is made of bytes. Most results are compared
 * with a small tolerance, while the fallback colour for bad text must be exactly white.
 */
#include "toolkit/utils/ColorUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace Easy::Dev::Utils {
namespace {

using engine::Color;
using engine::Vector3;

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorUtilsTest, ParsesRedGreenBlueAlphaText) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Each pair of hex digits is one channel, in either case. " F0 00 F" splits into " F", "0 ",
    // "00" and " F", giving 15, 0, 0 and 15.
    const std::vector<Case> cases = {
        {"F40000FF", {244 / 255.0f, 0, 0, 1}},
        {"00C7CC7F", {0, 199 / 255.0f, 204 / 255.0f, 127 / 255.0f}},
        {"06b22dff", {6 / 255.0f, 178 / 255.0f, 45 / 255.0f, 1}},
        {" F0 00 F", {15 / 255.0f, 0, 0, 15 / 255.0f}},  // blanks inside the pairs
        {"FFFFFFFF00", {1, 1, 1, 1}},                    // the rest is ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColorNear(ColorUtils::ParseHtml(c.text), c.expected);
    }
}

TEST(ColorUtilsTest, BadColourTextGivesWhiteAndAnError) {
    // In turn: no text, no alpha pair, letters outside hex, a blank pair and a leading #. The
    // capture is made anew for each text, so exactly one error per text is required.
    for (const char* text : {"", "F40000", "GG0000FF", "F40000  ", "#F40000F"}) {
        engine::LogCapture log;
        EXPECT_EQ(ColorUtils::ParseHtml(text), Color::white()) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
    }
}

TEST(ColorUtilsTest, ConvertsBetweenRgbAndHsv) {
    struct Case {
        Vector3 rgb;
        Vector3 hsv;
    };
    // Hue is a fraction of a full turn. For {0.2, 0.4, 0.8} the spread is 0.6, so saturation is
    // 0.6 / 0.8 = 0.75 and hue is (4 - 0.2 / 0.6) / 6 = 11 / 18. Grey and black have no spread and
    // get hue and saturation 0.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {0, 1, 1}},
        {{0, 1, 0}, {1 / 3.0f, 1, 1}},
        {{0, 0, 1}, {2 / 3.0f, 1, 1}},
        {{1, 0, 0.5f}, {1 - 1 / 12.0f, 1, 1}},  // hue below 0 wraps around
        {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0.2f, 0.4f, 0.8f}, {11 / 18.0f, 0.75f, 0.8f}},
    };
    for (const auto& c : cases) {
        const Vector3 hsv = ColorUtils::RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.x, c.hsv.x, 1e-5f);
        EXPECT_NEAR(hsv.y, c.hsv.y, 1e-5f);
        EXPECT_NEAR(hsv.z, c.hsv.z, 1e-5f);
        ExpectColorNear(ColorUtils::HSVToRGB(c.hsv), {c.rgb.x, c.rgb.y, c.rgb.z, 1});
    }
    // A hue of 1 is read as 0: red again.
    ExpectColorNear(ColorUtils::HSVToRGB({1, 1, 1}), {1, 0, 0, 1});
}

TEST(ColorUtilsTest, ComparesByRoundedAndTruncatedChannels) {
    const Color a{0.5f, 0.25f, 1, 1};
    EXPECT_TRUE(ColorUtils::Same(a, {0.501f, 0.25f, 1, 1}));
    EXPECT_FALSE(ColorUtils::Same(a, {0.51f, 0.25f, 1, 1}));
    EXPECT_TRUE(ColorUtils::Same({1.5f, -1, 0, 1}, {1, 0, 0, 1}));  // clamped to 0-255
    EXPECT_TRUE(ColorUtils::Same1(a, {0.5009f, 0.25f, 1, 1}));
    EXPECT_FALSE(ColorUtils::Same1(a, {0.5f, 0.25f, 1, 0.99f}));

    EXPECT_EQ(ColorUtils::GetIntColor(1), 255);
    EXPECT_EQ(ColorUtils::GetIntColor(0.5f), 127);
    EXPECT_EQ(ColorUtils::GetIntColor(0.0039f), 0);  // 3 x 0.255, truncated
    EXPECT_EQ(ColorUtils::GetIntColor(0), 0);
    // Truncation gives 127, 127 and, for 0.503, 128. Rounding would make all three 128 and the
    // last check would fail.
    EXPECT_TRUE(ColorUtils::SameColorValue(0.5f, 0.501f));   // 127.5 and 127.755
    EXPECT_FALSE(ColorUtils::SameColorValue(0.5f, 0.503f));  // 127.5 and 128.265
}

TEST(ColorUtilsTest, ConvertsPackedIntegers) {
    // Convert reads the bytes as red, green, blue, alpha from the top. ConvertInt takes red from
    // the second byte, and the result is opaque whatever the top byte holds.
    ExpectColorNear(ColorUtils::Convert(0xFF008040u), {1, 0, 128 / 255.0f, 64 / 255.0f});
    ExpectColorNear(ColorUtils::ConvertInt(0x7F00FF00), {0, 1, 0, 1});
    // As a signed value this is negative; the sign must not spill into the red channel.
    ExpectColorNear(ColorUtils::ConvertInt(static_cast<int32_t>(0xFF102030u)),
                    {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1});
}

TEST(ColorUtilsTest, MixesColours) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 0};
    ExpectColorNear(ColorUtils::LerpColor(red, blue, 0.25f), {0.75f, 0, 0.25f, 0.75f});
    // Factors outside 0 to 1 are clamped to the end colours.
    ExpectColorNear(ColorUtils::LerpColor(red, blue, -1), red);
    ExpectColorNear(ColorUtils::LerpColor(red, blue, 2), blue);
    // Each colour is scaled by its own factor and added, without clamping: blue becomes 0 * 0.5 +
    // 1 * 2 = 2.
    ExpectColorNear(ColorUtils::Blend(red, blue, 0.5f, 2), {0.5f, 0, 2, 0.5f});
    ExpectColorNear(ColorUtils::Gray({0.3f, 0.6f, 0.9f, 0.4f}), {0.6f, 0.6f, 0.6f, 0.4f});
    // Replaces the saturation and keeps hue and value; the alpha of 0.2 is not carried over, as
    // the result is opaque.
    ExpectColorNear(ColorUtils::UpdateS(0.5f, {1, 0, 0, 0.2f}), {1, 0.5f, 0.5f, 1});
    ExpectColorNear(ColorUtils::UpdateS(0, {0.2f, 0.4f, 0.8f, 1}), {0.8f, 0.8f, 0.8f, 1});
}

}  // namespace
}  // namespace Easy::Dev::Utils
