// Words of the scripts whose letters combine or join, drawn by the software
// renderer and compared byte for byte with committed references: Thai marks
// sit on their consonants, Devanagari and Bengali conjuncts and vowel signs
// are formed, and Persian letters join from right to left. After an intended
// change of the drawing, run with TESSALY_UPDATE_REFERENCES=1 and look at the
// rewritten pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/FontLibrary.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/text/Bidi.h"
#include "platform/text/Utf8.h"
#include "support/ReferenceImage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ShapedWord {
    const char* name;
    const char* fontFile;  // the script's font, which must be installed
    const char* text;      // logical order, as the level files hold it
};

class ShapingTest : public testing::TestWithParam<ShapedWord> {
  protected:
    void SetUp() override {
        FontLibrary probe;
        probe.SetFamily("Script", {GetParam().fontFile});
        if (!probe.HasFamily("Script")) GTEST_SKIP() << GetParam().fontFile << " is missing";
    }

    // The word as a label draws it: put in visual order, then set in "Sans".
    bool Draw(const std::string& text, const std::string& png) {
        SoftwareRenderer renderer(fonts);
        renderer.Begin(220, 72, {0.1f, 0.1f, 0.14f, 1});
        renderer.DrawText({"Sans", 40}, Bidi::Shape(text), Vector2{10, 8},
                          {1, 0.95f, 0.8f, 1});
        renderer.End();
        return renderer.SavePng(png);
    }

    FontLibrary fonts;
};

TEST_P(ShapingTest, MatchesTheReference) {
    const fs::path reference = testing_support::ReferenceImagePath(
        "render", "shaped_" + std::string(GetParam().name));
    EXPECT_TRUE(testing_support::DrawingMatchesReference(
        reference, [this](const std::string& png) { return Draw(GetParam().text, png); }));
}

TEST_P(ShapingTest, ShapingChangesTheLettersSetApart) {
    // Joined, combined or reordered, the word is not the row of its letters
    // drawn one by one.
    const std::string text = GetParam().text;
    const TextLayout word = fonts.Measure({"Sans", 40}, Bidi::Shape(text));
    int apart = 0;
    for (char32_t c : Utf8::Decode(text))
        apart += fonts.Measure({"Sans", 40}, Utf8::Encode(c)).width;
    EXPECT_NE(word.width, apart);
    EXPECT_EQ(word.offsets.size(), Utf8::Length(text));
}

INSTANTIATE_TEST_SUITE_P(
    Words, ShapingTest,
    testing::Values(
        // ที่นี่ไทย: two marks stacked on each of the first two consonants, then
        // the leading vowel sara ai maimalai.
        ShapedWord{"Thai", "Loma.ttf", "\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48\u0E44\u0E17\u0E22"},
        // हिन्दी: the vowel sign i drawn before its consonant, the conjunct न्द.
        ShapedWord{"Hindi", "Lohit-Devanagari.ttf", "\u0939\u093F\u0928\u094D\u0926\u0940"},
        // বাংলা ক্ষমা: a conjunct and vowel signs.
        ShapedWord{"Bengali", "Lohit-Bengali.ttf",
                   "\u0995\u09CD\u09B7\u09AE\u09BE \u09AC\u09BE\u0982\u09B2\u09BE"},
        // کتابخانه: kaf, teh, alef, beh, khah, alef, noon, heh, joined from right to left.
        ShapedWord{"Persian", "NotoSansArabic-Regular.ttf",
                   "\u06A9\u062A\u0627\u0628\u062E\u0627\u0646\u0647"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine
