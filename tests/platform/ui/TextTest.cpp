// Colour tags, measuring and per-character positions of interface texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiTestSupport.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFonts.h"

namespace engine::ui::testing {
namespace {

// Checks how colour tags are parsed and how a text component measures, wraps and places its
// characters. The table cases run the parser alone and compare the remaining characters and their
// colours. The component tests set fields on one label and then read sizes, lines, runs or
// character boxes, which have to follow the latest values. Those tests are skipped where the Sans
// font is not installed.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Holds the marked-up input, the characters left after parsing and one colour for each of those
// characters. An empty colour means that no tag covers the character.
struct TagCase {
    const char* name;
    const char* text;
    const char* plain;
    std::vector<std::optional<Color>> colors;
};

class RichTextTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTest, TagsBecomeColouredRuns) {
    const StyledText styled = RichText::Parse(GetParam().text);
    EXPECT_EQ(Utf8::Encode(styled.chars), GetParam().plain);
    EXPECT_EQ(styled.colors, GetParam().colors);
}

const std::optional<Color> kNone;
// An inner close returns to the outer colour, so c is red again in the nested case. A tag that
// can't be used is kept as ordinary uncoloured characters: "<color=red>" has 11, and 12 with the
// a. Hex 80 is 128, hence an alpha of 128 / 255.
const TagCase kTags[] = {
    {"NoTags", "ab", "ab", {kNone, kNone}},
    {"Unquoted", "a<color=#ff0000>bc</color>d", "abcd", {kNone, kRed, kRed, kNone}},
    {"Quoted", "<color=\"#0000ff\">x</color>", "x", {kBlue}},
    {"WithAlpha", "<color=#ff000080>x</color>", "x", {Color{1, 0, 0, 128 / 255.0f}}},
    {"Nested", "<color=#ff0000>a<color=#0000ff>b</color>c</color>", "abc", {kRed, kBlue, kRed}},
    {"UnclosedRunsToTheEnd", "<color=#ff0000>ab", "ab", {kRed, kRed}},
    {"BadValueStaysAsText", "<color=red>a", "<color=red>a", std::vector<std::optional<Color>>(12)},
    {"StrayCloseStaysAsText", "a</color>", "a</color>", std::vector<std::optional<Color>>(9)},
    {"CodePointsNotBytes", "<color=#ff0000>é</color>", "é", {kRed}},
};

INSTANTIATE_TEST_SUITE_P(Tags, RichTextTest, ::testing::ValuesIn(kTags),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RichTextParse, PlainModeKeepsTagsAsText) {
    EXPECT_EQ(Utf8::Encode(RichText::Parse("<color=#ff0000>a", false).chars), "<color=#ff0000>a");
}

// Skipping in SetUp keeps the test body from running, so the null label is not used when the font
// is absent. Overflow keeps a text on one line unless it has a line break; the wrapping test
// changes that.
class TextTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!UiFonts::Get().HasFamily("Sans")) GTEST_SKIP() << "no Sans font (fonts-dejavu-core)";
        GameObject* canvas = MakeCanvas("Canvas");
        label = MakeRect("Label", canvas, {0, 0, 200, 60})->AddComponent<Text>();
        label->fontSize = 24;
        label->horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    Text* label = nullptr;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
    float last = 0;
    for (const char* text : {"I", "II", "IIW", "IIWWW"}) {
        label->text = text;
        EXPECT_GT(label->preferredWidth(), last) << text;
        last = label->preferredWidth();
    }
    // Tags are not measured: the marked-up text is as wide as the last plain one.
    label->text = "<color=#ff0000>IIWWW</color>";
    EXPECT_FLOAT_EQ(label->preferredWidth(), last);
}

TEST_F(TextTest, EachLineAddsItsHeight) {
    label->text = "A";
    const float one = label->preferredHeight();
    label->text = "A\nB";
    EXPECT_FLOAT_EQ(label->preferredHeight(), 2 * one);
}

// At 60 wide no two words share a line. The preferred width stays above 60 because it is the width
// the text would want unwrapped.
TEST_F(TextTest, WrapsAtSpacesWhenTooWide) {
    label->horizontalOverflow = HorizontalWrapMode::Wrap;
    label->transform()->SetSizeDelta({60, 60});
    label->text = "AAA BBB CCC";
    EXPECT_EQ(label->Generated().lines.size(), 3u);
    EXPECT_GT(label->preferredWidth(), 60);
}

TEST_F(TextTest, RunsCarryTheirColours) {
    label->text = "a<color=#ff0000>bc</color>d";
    const auto& lines = label->Generated().lines;
    // The sizes are asserted first because the lines below index into the vectors.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_EQ(lines[0].runs[0].color, std::nullopt);
    EXPECT_EQ(lines[0].runs[1].text, "bc");
    EXPECT_EQ(lines[0].runs[1].color, kRed);
    EXPECT_LT(lines[0].runs[0].rect.xMax(), lines[0].runs[1].rect.xMax());
}

TEST_F(TextTest, CharactersRunLeftToRight) {
    label->text = "HELLO";
    const auto& rects = label->CharacterRects();
    ASSERT_EQ(rects.size(), 5u);
    for (size_t i = 1; i < rects.size(); ++i)
        EXPECT_GT(rects[i].center().x, rects[i - 1].center().x) << i;
}

// Boxes are in the order of the string, not of the screen, so the first letter is the rightmost.
TEST_F(TextTest, ArabicCharactersRunRightToLeft) {
    label->shapeRightToLeft = true;
    label->text = "مرحبا";
    const auto& rects = label->CharacterRects();
    ASSERT_EQ(rects.size(), 5u);
    for (size_t i = 1; i < rects.size(); ++i)
        EXPECT_LT(rects[i].center().x, rects[i - 1].center().x) << i;
}

TEST_F(TextTest, ShapingHereMatchesTextShapedBeforehand) {
    const std::string word = "مرحبا";
    label->shapeRightToLeft = true;
    label->text = word;
    // A copy is taken because the label is laid out again below with another text.
    const std::string shapedHere = label->Generated().lines.at(0).runs.at(0).text;
    const float width = label->preferredWidth();
    // Switched off because the text is shaped already; the label must draw it as it stands.
    label->shapeRightToLeft = false;
    label->text = Bidi::Shape(word);
    EXPECT_EQ(label->Generated().lines.at(0).runs.at(0).text, shapedHere);
    EXPECT_FLOAT_EQ(label->preferredWidth(), width);
    // Drawn as given: positions follow the string, left to right.
    const auto& rects = label->CharacterRects();
    for (size_t i = 1; i < rects.size(); ++i)
        EXPECT_GT(rects[i].center().x, rects[i - 1].center().x) << i;
}

// The first box's left edge touches the rect's left side, and when aligned right it lies one text
// width before the right side. The boxes and rect() share the same local coordinates.
TEST_F(TextTest, AlignmentMovesTheLine) {
    label->text = "AB";
    label->alignment = TextAnchor::MiddleLeft;
    const float left = label->CharacterRects()[0].x;
    label->alignment = TextAnchor::MiddleRight;
    const float right = label->CharacterRects()[0].x;
    const Rect box = label->transform()->rect();
    EXPECT_FLOAT_EQ(left, box.xMin());
    EXPECT_FLOAT_EQ(right + label->preferredWidth(), box.xMax());
}

// The line break keeps its own box of no width, so box indices match the characters: B is at 2,
// not 1. With y upward, a lower line has a smaller y.
TEST_F(TextTest, LineBreaksGetAnEmptyBoxAndTheNextLineStartsBelow) {
    label->text = "A\nB";
    const auto& rects = label->CharacterRects();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_FLOAT_EQ(rects[1].width, 0);
    EXPECT_LT(rects[2].y, rects[0].y);
}

}  // namespace
}  // namespace engine::ui::testing
