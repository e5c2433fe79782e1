/*
 * Measures and renders text through a FontLibrary and checks the resulting layouts: one offset and
 * one advance per code point, kerning, malformed input, caching, family fallback and shaped
 * scripts. Nearly all expectations compare two results of the library with each other, because
 * glyph widths in pixels depend on the installed fonts. The fixture builds a new library for each
 * test, so a family set in one test does not reach the next. Tests for a particular script probe
 * for its font file with a second library and skip when it is absent.
 */
#include "platform/render/FontLibrary.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

#include <numeric>

#include "platform/engine/Log.h"

namespace engine {
namespace {

class FontLibraryTest : public testing::Test {
  protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running, so a machine without the
        // font reports skipped tests, not failed ones.
        if (!fonts.HasFamily("Sans")) GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is missing";
    }

    // Sums alpha alone: blank parts of a line image can be white too, so colour would not tell a
    // glyph from empty space. Zero means that the whole image is transparent.
    static int Ink(const Image& image) {
        int sum = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x)
                sum += image.At(x, y).a;
        }
        return sum;
    }

    FontLibrary fonts;
    const FontKey sans{"Sans", 32};
};

TEST_F(FontLibraryTest, GivesOnePositionPerCodePoint) {
    // "é" and "ж" take two bytes, "€" three, "😀" four.
    const TextLayout layout = fonts.Measure(sans, "aé€ж😀b");
    // The string has 13 bytes but six code points, so counting bytes would fail here. Counting
    // UTF-16 units would give seven, as the emoji takes two.
    ASSERT_EQ(layout.offsets.size(), 6u);
    ASSERT_EQ(layout.advances.size(), 6u);
    EXPECT_EQ(layout.offsets[0], 0);
    for (size_t i = 1; i < layout.offsets.size(); ++i) {
        EXPECT_GT(layout.offsets[i], layout.offsets[i - 1]) << i;
    }
    // The width ends at the last letter's advance, not at the last pixel with ink.
    EXPECT_EQ(layout.width, layout.offsets.back() + layout.advances.back());
    EXPECT_GT(layout.ascent, 0);
    EXPECT_GT(layout.height, layout.ascent);
}

TEST_F(FontLibraryTest, KerningMovesTheNextLetter) {
    // Letters set one by one are kerned from the font's kerning table
    // (DejaVu Sans has one; Noto Sans keeps its kerning for the shaper).
    fonts.SetFamily("Kerned", {"DejaVuSans.ttf"});
    const FontKey kerned{"Kerned", 32};
    const TextLayout pair = fonts.Measure(kerned, "AV");
    const TextLayout a = fonts.Measure(kerned, "A");
    // "V" starts before the full advance of "A" is used up, so the kerning shows in the offset of
    // the second letter.
    EXPECT_LT(pair.offsets[1], a.advances[0]);
    EXPECT_EQ(pair.width, pair.offsets[1] + pair.advances[1]);
}

// The literals are split because a hex escape takes in all hex digits that follow: "\x80b" would
// be read as one escape and lose the letter b.
TEST_F(FontLibraryTest, MalformedUtf8BecomesReplacementCharacters) {
    // A lone continuation byte, a truncated sequence and an overlong "/".
    const TextLayout layout = fonts.Measure(sans,
                                            "a\x80"
                                            "b\xE2\x82"
                                            "\xC0\xAF");
    // These three bytes are U+FFFD in UTF-8, the replacement character.
    const TextLayout replacement = fonts.Measure(sans, "\xEF\xBF\xBD");
    // One position per letter as engine::Utf8 counts them.
    ASSERT_EQ(layout.offsets.size(), engine::Utf8::Length("a\x80"
                                                          "b\xE2\x82"
                                                          "\xC0\xAF"));
    // Index 1 is the lone continuation byte after "a". It must be as wide as a real replacement
    // character.
    EXPECT_EQ(layout.advances[1], replacement.advances[0]);
}

TEST_F(FontLibraryTest, EmptyTextHasHeightButNoWidth) {
    const TextLayout layout = fonts.Measure(sans, "");
    EXPECT_EQ(layout.width, 0);
    EXPECT_GT(layout.height, 0);
    // Empty text still yields an object that can be dereferenced; its image is what is empty.
    EXPECT_TRUE(fonts.RenderLine(sans, "")->image.Empty());
}

TEST_F(FontLibraryTest, RendersWhiteGlyphsMatchingTheLayout) {
    const auto line = fonts.RenderLine(sans, "jam");
    EXPECT_EQ(line->layout.width, fonts.Measure(sans, "jam").width);
    EXPECT_EQ(line->image.Height(), line->layout.height);
    // The image may be wider than the layout, since the ink of a letter can reach past its
    // advance.
    EXPECT_GE(line->image.Width(), line->layout.width);
    EXPECT_GT(Ink(line->image), 0);
    for (int x = 0; x < line->image.Width(); ++x) {
        // The row halfway up the ascent is checked across the full width, gaps between letters
        // included. Transparent pixels must be white as well, so that only alpha carries the
        // shape.
        EXPECT_EQ(line->image.At(x, line->layout.ascent / 2).r, 255);
    }
    // A space has an advance and no ink.
    const auto space = fonts.RenderLine(sans, " ");
    EXPECT_GT(space->layout.width, 0);
    EXPECT_EQ(Ink(space->image), 0);
}

TEST_F(FontLibraryTest, LinesAreCachedByFontSizeAndText) {
    const auto first = fonts.RenderLine(sans, "Tessaly");
    // Compares the returned pointers, not the pixels: a repeated request must give back the very
    // same line.
    EXPECT_EQ(fonts.RenderLine(sans, "Tessaly"), first);
    // Another size, and below another family, must not be answered with the line cached for "Sans"
    // at 32.
    EXPECT_NE(fonts.RenderLine({"Sans", 20}, "Tessaly"), first);
    EXPECT_NE(fonts.RenderLine({"Sans Bold", 32}, "Tessaly"), first);
    EXPECT_LT(fonts.Measure({"Sans", 16}, "Tessaly").width, first->layout.width);
}

TEST_F(FontLibraryTest, UnknownFamilyFallsBackToSansWithOneWarning) {
    // The capture has to exist before the first Measure, which is where the one warning is
    // expected; the repeated call must add none.
    LogCapture log;
    const TextLayout unknown = fonts.Measure({"NoSuchFamily", 32}, "abc");
    fonts.Measure({"NoSuchFamily", 32}, "abc");
    EXPECT_EQ(unknown.width, fonts.Measure(sans, "abc").width);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(FontLibraryTest, FamilyWithMissingFilesFallsBack) {
    fonts.SetFamily("Gone", {"no-such-font-file.ttf"});
    // Registering a family is not enough for HasFamily: here none of its files could be found.
    EXPECT_FALSE(fonts.HasFamily("Gone"));
    EXPECT_EQ(fonts.Measure({"Gone", 32}, "abc").width, fonts.Measure(sans, "abc").width);
}

TEST_F(FontLibraryTest, ShapedRunsKeepOnePositionPerCodePoint) {
    // This library only tells whether the font file is installed. The measuring below goes through
    // "Sans" in the fixture's library, so it depends on the fallback.
    FontLibrary only;
    only.SetFamily("Deva", {"Lohit-Devanagari.ttf"});
    if (!only.HasFamily("Deva")) GTEST_SKIP() << "Lohit-Devanagari.ttf is not installed";
    // Six code points; the vowel sign i is drawn before the consonant it follows.
    const TextLayout layout = fonts.Measure(sans, "हिन्दी a");
    // Six Devanagari code points, the space and the "a" make eight.
    ASSERT_EQ(layout.offsets.size(), 8u);
    for (size_t i = 1; i < layout.offsets.size(); ++i) {
        // Equal offsets are allowed here, unlike in the plain text test, because a combined sign
        // may take no width of its own.
        EXPECT_GE(layout.offsets[i], layout.offsets[i - 1]) << i;
        EXPECT_EQ(layout.offsets[i], layout.offsets[i - 1] + layout.advances[i - 1]) << i;
    }
    EXPECT_EQ(layout.width, layout.offsets.back() + layout.advances.back());
    // Shaping joins the letters: the run is narrower than its letters set apart.
    int apart = 0;
    for (const char* letter : {"ह", "ि", "न", "्", "द", "ी"})
        apart += fonts.Measure(sans, letter).width;
    // Offset 6 is where the space begins, which makes it the width of the Devanagari word alone.
    EXPECT_LT(layout.offsets[6], apart);
}

struct ScriptCase {
    const char* name;
    const char* fontFile;  // the fallback expected to supply the letters
    const char* text;
};

// Inherits the check for "Sans" from FontLibraryTest. WithParamInterface adds just the parameter,
// since the base is already a test class.
class FallbackTest : public FontLibraryTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(FallbackTest, LettersComeFromTheScriptsFont) {
    const ScriptCase& c = GetParam();
    FontLibrary only;
    only.SetFamily("Script", {c.fontFile});
    if (!only.HasFamily("Script")) GTEST_SKIP() << c.fontFile << " is not installed";
    // Drawn in "Sans", the letters take the script font's widths.
    const TextLayout mixed = fonts.Measure(sans, c.text);
    // The size must equal that of sans, 32, or the advances could not match.
    const TextLayout alone = only.Measure({"Script", 32}, c.text);
    EXPECT_EQ(mixed.advances, alone.advances);
    // Matching advances do not prove that anything was drawn, so the ink is checked separately.
    EXPECT_GT(Ink(fonts.RenderLine(sans, c.text)->image), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FallbackTest,
                         testing::Values(ScriptCase{"Thai", "Loma.ttf", "สวัสดี"},
                                         ScriptCase{"Devanagari", "Lohit-Devanagari.ttf", "नमस"},
                                         ScriptCase{"Bengali", "Lohit-Bengali.ttf", "বাংলা"},
                                         ScriptCase{"Arabic", "NotoSansArabic-Regular.ttf", "ﺳﻼﻡ"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
