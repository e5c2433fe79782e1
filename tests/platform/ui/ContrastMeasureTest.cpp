// The contrast measure on small frames made by hand: a "text" is the pixels
// that differ between the frame with it and the frame without it.
#include <gtest/gtest.h>

#include <optional>

#include "support/TextContrast.h"

namespace {

using testing_support::ContrastRatio;
using testing_support::MeasureContrast;

engine::Rgba8 Grey(uint8_t v) {
    return {v, v, v, 255};
}
engine::Color GreyColour(float v) {
    return {v, v, v, 1};
}

// A 10 x 10 background with a 4 x 4 "glyph" in the middle drawn over it.
struct Frames {
    engine::Image with{10, 10}, without{10, 10};
    Frames(engine::Rgba8 background, engine::Rgba8 glyph) {
        without.Fill(background);
        with.Fill(background);
        for (int y = 3; y < 7; ++y)
            for (int x = 3; x < 7; ++x)
                with.Set(x, y, glyph);
    }
    std::optional<testing_support::ContrastReading> Measure(engine::PixelRect rect,
                                                            engine::Color text) const {
        return MeasureContrast(with, without, rect, text);
    }
};

TEST(ContrastMeasureTest, TheRatioOfTheLuminances) {
    EXPECT_NEAR(ContrastRatio(engine::Color::black(), engine::Color::white()), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(engine::Color::white(), engine::Color::white()), 1.0, 1e-9);
    // Mid grey #777777 on white is the usual example just under 4.5.
    EXPECT_NEAR(ContrastRatio(GreyColour(0x77 / 255.f), engine::Color::white()), 4.48, 0.01);
}

TEST(ContrastMeasureTest, BlackOnWhitePasses) {
    Frames frames(Grey(255), Grey(0));
    const auto reading = frames.Measure({0, 0, 10, 10}, engine::Color::black());
    ASSERT_TRUE(reading);
    EXPECT_NEAR(reading->ratio, 21.0, 1e-6);
    EXPECT_EQ(testing_support::HexColour(reading->background), "#ffffff");
}

TEST(ContrastMeasureTest, GreyOnGreyFails) {
    Frames frames(Grey(128), Grey(160));
    const auto reading = frames.Measure({0, 0, 10, 10}, GreyColour(160 / 255.f));
    ASSERT_TRUE(reading);
    EXPECT_LT(reading->ratio, 1.6);
    EXPECT_GT(reading->ratio, 1.2);
}

// Dark text over a background that is white on the left, dark grey on the
// right: the dark half behind the glyphs decides.
TEST(ContrastMeasureTest, TheWorseHalfOfATwoColourBackgroundDecides) {
    Frames frames(Grey(255), Grey(0));
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x) {
            frames.without.Set(x, y, Grey(90));
            frames.with.Set(x, y, x < 7 && y >= 3 && y < 7 ? Grey(0) : Grey(90));
        }
    const auto reading = frames.Measure({0, 0, 10, 10}, engine::Color::black());
    ASSERT_TRUE(reading);
    EXPECT_NEAR(reading->ratio, ContrastRatio(engine::Color::black(), GreyColour(90 / 255.f)),
                1e-6);
    EXPECT_EQ(testing_support::HexColour(reading->background), "#5a5a5a");
}

// A text of the very colour of its background changes no pixel: the whole
// rectangle is what lies behind it, and it fails.
TEST(ContrastMeasureTest, AnInvisibleTextIsMeasuredOverItsRectangle) {
    Frames frames(Grey(200), Grey(200));
    const auto reading = frames.Measure({2, 2, 6, 6}, GreyColour(200 / 255.f));
    ASSERT_TRUE(reading);
    EXPECT_NEAR(reading->ratio, 1.0, 1e-6);
}

// A half-transparent text is measured as drawn, over its background.
TEST(ContrastMeasureTest, TheTextsAlphaCounts) {
    Frames frames(Grey(255), Grey(128));
    engine::Color halfBlack = engine::Color::black();
    halfBlack.a = 0.5f;
    const auto reading = frames.Measure({0, 0, 10, 10}, halfBlack);
    ASSERT_TRUE(reading);
    EXPECT_NEAR(reading->ratio, ContrastRatio(GreyColour(0.5f), engine::Color::white()), 1e-6);
}

TEST(ContrastMeasureTest, ARectangleOffTheFrameHasNoReading) {
    Frames frames(Grey(255), Grey(0));
    EXPECT_FALSE(frames.Measure({20, 20, 5, 5}, engine::Color::black()));
}

}  // namespace
