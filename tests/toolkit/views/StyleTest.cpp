// The palette's colour arithmetic: contrast ratios, the label colour on a
// button, and the palette of a wallpaper series.
#include "toolkit/views/Style.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using style::ContrastRatio;
using style::Rgb;

// The ratio does not depend on which colour comes first. It is the lighter luminance over the
// darker, each raised by 0.05, so white on black gives 1.05 / 0.05 = 21 and equal colours give 1.
TEST(StyleContrastTest, RatiosRunFromOneToTwentyOne) {
    EXPECT_NEAR(ContrastRatio(Rgb(0x000000), Rgb(0xffffff)), 21, 0.01);
    EXPECT_NEAR(ContrastRatio(Rgb(0xffffff), Rgb(0x000000)), 21, 0.01);
    EXPECT_NEAR(ContrastRatio(Rgb(0x777777), Rgb(0x777777)), 1, 1e-5);
    // The threshold case every text keeps: #767676 on white is 4.54 : 1.
    EXPECT_NEAR(ContrastRatio(Rgb(0x767676), Rgb(0xffffff)), 4.54, 0.01);
}

TEST(StyleContrastTest, ButtonColoursCarryTheirLabels) {
    // TextOn must pick white for these four, and white must then reach 4.5 : 1 on them. A lighter
    // shade of one of them can fail either check.
    for (engine::Color c : {style::palette::kGreen, style::palette::kBlue,
                            style::palette::kPurple, style::palette::kRed}) {
        EXPECT_EQ(style::TextOn(c), style::palette::kWhite);
        EXPECT_GE(ContrastRatio(c, style::palette::kWhite), 4.5f);
    }
    EXPECT_EQ(style::TextOn(style::palette::kGold), style::palette::kInk);
    EXPECT_GE(ContrastRatio(style::palette::kGold, style::palette::kInk), 4.5f);
    // A translucent colour gets white even though opaque yellow is far too light for it, so the
    // choice does not rest on the colour channels alone.
    EXPECT_EQ(style::TextOn(Rgb(0xffff00, 0.5f)), style::palette::kWhite) << "translucent";
}

struct SeriesCase {
    std::string name;
    unsigned rgb;
    // Handed to PaletteOf along with the colour; it alone decides between ink and white for the
    // text.
    bool darkText;
};

class SeriesPaletteTest : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesPaletteTest, LabelsAndTextsKeepTheirContrast) {
    const SeriesCase& c = GetParam();
    const style::SeriesPalette p = style::PaletteOf(Rgb(c.rgb), c.darkText);
    EXPECT_EQ(p.series, Rgb(c.rgb));
    // White on pure yellow reaches only about 1.07 : 1, so the button colour cannot always be the
    // series colour itself.
    EXPECT_GE(ContrastRatio(p.button, style::palette::kWhite), 4.5f);
    EXPECT_EQ(p.text, c.darkText ? style::palette::kInk : style::palette::kWhite);
    // The counters' text on the counters over the lightest wallpaper: the
    // panel colour blended over white.
    const engine::Color over = Rgb(0xffffff) * (1 - p.panel.a) + p.panel * p.panel.a;
    // The blend is what the eye sees, so it is passed on as opaque, whatever alpha the arithmetic
    // above leaves in it.
    EXPECT_GE(ContrastRatio(p.onPanel, {over.r, over.g, over.b, 1}), 4.5f);
}

// The name of each case becomes part of its test name, so it must be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(
    Wallpapers, SeriesPaletteTest,
    ::testing::Values(SeriesCase{"BrightGreen", 0x06b22d, true},
                      SeriesCase{"PaleMint", 0x1ae8ac, false},
                      SeriesCase{"Orange", 0xff9300, true}, SeriesCase{"DeepRed", 0xbf0000, false},
                      SeriesCase{"Violet", 0x720fdc, true}, SeriesCase{"Yellow", 0xffff00, true}),
    [](const ::testing::TestParamInfo<SeriesCase>& param) { return param.param.name; });

}  // namespace
