#include "platform/text/Bidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace engine {
namespace {

// "مرحبا" (meem, reh, hah, beh, alef) and its letters in visual order: alef,
// beh, hah, reh, meem. The letters keep their code points; the font joins them.
const std::string kMarhaba = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
const std::u32string kMarhabaVisual = U"\u0627\u0628\u062D\u0631\u0645";

std::u32string VisualOf(const VisualLine& line) {
    return Utf8::Decode(line.text);
}

// Both maps cover every code point and point at each other.
void ExpectConsistentMaps(const std::string& logical, const VisualLine& line) {
    ASSERT_EQ(line.logicalToVisual.size(), Utf8::Length(logical));
    ASSERT_EQ(line.visualToLogical.size(), Utf8::Length(line.text));
    for (size_t v = 0; v < line.visualToLogical.size(); ++v) {
        const int logicalIndex = line.visualToLogical[v];
        ASSERT_GE(logicalIndex, 0);
        ASSERT_LT(static_cast<size_t>(logicalIndex), line.logicalToVisual.size());
        EXPECT_EQ(line.logicalToVisual[static_cast<size_t>(logicalIndex)], static_cast<int>(v));
    }
}

TEST(BidiTest, TellsRightToLeftByTheFirstStrongLetter) {
    struct Case {
        std::string text;
        bool rightToLeft;
        bool hasRightToLeft;
    };
    const std::vector<Case> cases = {
        {"Level", false, false},
        {kMarhaba, true, true},
        {"12 " + kMarhaba, true, true},  // digits are weak
        {"abc " + kMarhaba, false, true},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true, true},  // Hebrew
        {"123", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bidi::IsRightToLeft(c.text), c.rightToLeft) << c.text;
        EXPECT_EQ(Bidi::HasRightToLeft(c.text), c.hasRightToLeft) << c.text;
    }
}

TEST(BidiTest, LeavesLeftToRightTextAlone) {
    const std::string text = "Level (5) \xC3\xA9t\xC3\xA9";
    const VisualLine line = Bidi::ToVisualLine(text);
    EXPECT_EQ(line.text, text);
    ExpectConsistentMaps(text, line);
    for (size_t i = 0; i < line.logicalToVisual.size(); ++i) {
        EXPECT_EQ(line.logicalToVisual[i], static_cast<int>(i));
    }
}

TEST(BidiTest, ReversesAnArabicWordLetterByLetter) {
    const VisualLine line = Bidi::ToVisualLine(kMarhaba);
    EXPECT_EQ(VisualOf(line), kMarhabaVisual);
    EXPECT_EQ(line.logicalToVisual, (std::vector<int>{4, 3, 2, 1, 0}));
    ExpectConsistentMaps(kMarhaba, line);
}

TEST(BidiTest, OrdersAMixedLineByItsDirection) {
    struct Case {
        std::string logical;
        TextDirection direction;
        std::u32string visual;
    };
    const std::vector<Case> cases = {
        // Latin first: a left-to-right line with the Arabic word reversed in place.
        {"abc 12 " + kMarhaba, TextDirection::Auto, U"abc 12 " + kMarhabaVisual},
        // Arabic first: the line runs right to left, numbers and Latin keep their order.
        {kMarhaba + " 12 abc", TextDirection::Auto, U"abc 12 " + kMarhabaVisual},
        {kMarhaba + " 123", TextDirection::Auto, U"123 " + kMarhabaVisual},
        {"abc 12 " + kMarhaba, TextDirection::RightToLeft, kMarhabaVisual + U" abc 12"},
        {kMarhaba + " 12 abc", TextDirection::LeftToRight, U"12 " + kMarhabaVisual + U" abc"},
        {"123 abc", TextDirection::RightToLeft, U"abc 123"},
        // Brackets are mirrored inside the right-to-left run.
        {"(" + kMarhaba + ")", TextDirection::Auto, U"(" + kMarhabaVisual + U")"},
    };
    for (const auto& c : cases) {
        const VisualLine line = Bidi::ToVisualLine(c.logical, c.direction);
        EXPECT_EQ(VisualOf(line), c.visual) << c.logical;
        ExpectConsistentMaps(c.logical, line);
    }
}

TEST(BidiTest, MapsLettersOfAMixedLine) {
    const std::string logical = kMarhaba + " 12 abc";
    const VisualLine line = Bidi::ToVisualLine(logical);
    // Visual: "abc 12 " then the word; the word's first letter is drawn last.
    EXPECT_EQ(line.logicalToVisual[0], 11);
    EXPECT_EQ(line.logicalToVisual[4], 7);
    EXPECT_EQ(line.logicalToVisual[6], 4);   // "1"
    EXPECT_EQ(line.logicalToVisual[7], 5);   // "2"
    EXPECT_EQ(line.logicalToVisual[9], 0);   // "a"
    EXPECT_EQ(line.logicalToVisual[11], 2);  // "c"
}

TEST(BidiTest, KeepsLamAlefAndMarksAsLetters) {
    // "سلام": seen, lam, alef, meem; lam and alef stay two letters for the font
    // to join.
    const std::string salam = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
    const VisualLine line = Bidi::ToVisualLine(salam);
    EXPECT_EQ(VisualOf(line), U"\u0645\u0627\u0644\u0633");
    EXPECT_EQ(line.logicalToVisual, (std::vector<int>{3, 2, 1, 0}));
    // "بِن": beh with kasra, noon; the mark stays after its letter.
    const std::string withMark = "\xD8\xA8\xD9\x90\xD9\x86";
    EXPECT_EQ(VisualOf(Bidi::ToVisualLine(withMark)), U"\u0646\u0628\u0650");
    ExpectConsistentMaps(withMark, Bidi::ToVisualLine(withMark));
}

TEST(BidiTest, OrdersEveryLineOnItsOwn) {
    const std::string logical = kMarhaba + "\nabc\r\n" + kMarhaba;
    const VisualLine line = Bidi::ToVisualLine(logical);
    EXPECT_EQ(VisualOf(line), kMarhabaVisual + U"\nabc\r\n" + kMarhabaVisual);
    EXPECT_EQ(line.logicalToVisual[5], 5);  // the first line break stays
    EXPECT_EQ(line.logicalToVisual[11], 15);
    ExpectConsistentMaps(logical, line);
    EXPECT_EQ(Bidi::Shape(logical), line.text);
}

TEST(BidiTest, SurvivesBrokenAndEmptyText) {
    const std::vector<std::string> texts = {"",         "\n\n",
                                            "\xD9",     kMarhaba + "\xFF\xFE" + "a",
                                            "\xD9\x84", std::string(3, '\0') + kMarhaba};
    for (const auto& text : texts) {
        for (auto direction :
             {TextDirection::Auto, TextDirection::LeftToRight, TextDirection::RightToLeft}) {
            const VisualLine line = Bidi::ToVisualLine(text, direction);
            ExpectConsistentMaps(text, line);
        }
    }
}

}  // namespace
}  // namespace engine
