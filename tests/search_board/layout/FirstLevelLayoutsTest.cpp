/*
 * Checks the fixed layouts of the first level: a side and three word places chosen by language
 * code, and GuiedLayout, which puts the first three words there. Each group of codes is tested
 * twice, once against the table and once by laying out words cut to fit its places. The last test
 * covers word lists that GuiedLayout refuses with a logged error, among them words that clash
 * where their lines cross.
 */
#include "search_board/layout/FirstLevelLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "search_board/layout/LetterLayout.h"

namespace {

using Words = std::vector<std::string>;

// Language codes that share one layout. The first code is the one used to lay out words; the
// others are just looked up.
struct Group {
    const char* name;
    std::vector<std::string> codes;
    int side;
    std::array<FirstLevelLayouts::Place, 3> places;
};

// Direction codes as bare numbers. y grows downwards, so N and NE climb towards row 0.
constexpr int E = 1, S = 2, W = 3, N = 4, NE = 6;

const std::vector<Group> kGroups = {
    {"Default", {"us", "zz", ""}, 4, {{{0, 0, E}, {3, 3, W}, {0, 3, NE}}}},
    {"Spanish", {"es", "es_"}, 5, {{{0, 0, E}, {4, 4, W}, {0, 4, NE}}}},
    {"FiveNorth",
     {"id", "kk", "sk", "el", "bn", "sl", "ur", "sr", "it", "tr", "sv", "hr", "ms", "fr", "fi",
      "lt", "pt", "uk", "fa"},
     5,
     {{{0, 0, E}, {4, 4, N}, {0, 4, NE}}}},
    {"ThaiArabic", {"th", "ar"}, 6, {{{0, 0, E}, {5, 5, N}, {0, 5, NE}}}},
    {"FourNorth", {"nl", "ro", "hi"}, 4, {{{0, 0, E}, {3, 3, N}, {0, 3, NE}}}},
    {"Azerbaijani", {"az"}, 5, {{{0, 0, E}, {3, 4, N}, {0, 4, NE}}}},
    {"Polish", {"pl"}, 4, {{{0, 0, E}, {0, 3, E}, {0, 3, NE}}}},
    {"Danish", {"da"}, 4, {{{0, 0, E}, {0, 3, N}, {0, 3, NE}}}},
    {"Hungarian", {"hu"}, 5, {{{0, 0, E}, {1, 4, N}, {4, 0, S}}}},
    {"German", {"de", "DE"}, 5, {{{0, 0, E}, {0, 4, N}, {4, 0, S}}}},
    {"Russian", {"ru"}, 5, {{{1, 0, E}, {4, 4, N}, {0, 0, S}}}},
    {"Norwegian", {"no"}, 4, {{{0, 3, E}, {0, 3, N}, {3, 3, N}}}},
    {"BulgarianCzech", {"bg", "cs"}, 4, {{{0, 0, E}, {0, 0, S}, {3, 3, N}}}},
};

class FirstLevelTest : public ::testing::TestWithParam<Group> {
  protected:
    void SetUp() override {
        // Key sizes depend on the screen, which is shared between tests; the fixed seed makes
        // random choices repeatable.
        engine::Screen::Reset();
        engine::Random::InitState(3);
    }
    engine::LogCapture log;
};

// Three words along the places of a layout, each as long as its line allows
// (up to the side), read off one grid of distinct letters so that they agree
// wherever they cross.
Words WordsFor(const FirstLevelLayouts::Layout& layout) {
    Words words;
    for (const FirstLevelLayouts::Place& place : layout.places) {
        const Point step = Direction::GetDirPoint(place.dir);
        std::string word;
        for (int i = 0; i < layout.side; ++i) {
            const int x = place.x + step.x * i, y = place.y + step.y * i;
            // Russian's first place starts at x 1 of 5 and runs east, so its word stops after four
            // letters.
            if (x < 0 || y < 0 || x >= layout.side || y >= layout.side) break;
            // The offset numbers the cells row by row: with side 4, cell (3, 2) gets 'A' + 2 * 4 +
            // 3, which is 'L'.
            word += static_cast<char>('A' + y * layout.side + x % 26);
        }
        words.push_back(word);
    }
    return words;
}

TEST_P(FirstLevelTest, EachLanguageGroupHasItsPlaces) {
    const Group& g = GetParam();
    for (const std::string& code : g.codes) {
        const FirstLevelLayouts::Layout& layout = FirstLevelLayouts::For(code);
        EXPECT_EQ(layout.side, g.side) << code;
        for (size_t w = 0; w < 3; ++w) {
            EXPECT_EQ(layout.places[w].x, g.places[w].x) << code << " word " << w;
            EXPECT_EQ(layout.places[w].y, g.places[w].y) << code << " word " << w;
            EXPECT_EQ(layout.places[w].dir, g.places[w].dir) << code << " word " << w;
        }
    }
}

TEST_P(FirstLevelTest, WordsThatFitTakeThePlacesAndEveryCellGetsAFiller) {
    const Group& g = GetParam();
    const FirstLevelLayouts::Layout& table = FirstLevelLayouts::For(g.codes.front());
    LetterLayout layout;
    layout.languageCode = g.codes.front().empty() ? "us" : g.codes.front();
    Words words = WordsFor(table);
    words.push_back("EXTRA");
    ASSERT_TRUE(layout.GuiedLayout(words)) << g.name;
    EXPECT_EQ(layout.MaxCol, g.side);
    EXPECT_EQ(layout.MaxRow, g.side);
    // Whole-number division: a side of 5 gives 184, not 184.8.
    EXPECT_FLOAT_EQ(layout.KeySize(), static_cast<float>(924 / g.side));
    for (size_t w = 0; w < 3; ++w) {
        const PutWay* way = layout.BackWays.Find(words[w]);
        ASSERT_NE(way, nullptr) << words[w];
        EXPECT_EQ(way->x, g.places[w].x);
        EXPECT_EQ(way->y, g.places[w].y);
        EXPECT_EQ(way->dir, g.places[w].dir);
    }
    // The fourth word gets no place; every cell, under the words too, a filler.
    EXPECT_EQ(layout.BackWays.Find("EXTRA"), nullptr);
    // For a side of 4 that is 3 + 16 = 19 entries. Compose differs: there a cell under a word gets
    // no filler.
    EXPECT_EQ(layout.BackWays.Count(), 3u + static_cast<size_t>(g.side * g.side));
}

INSTANTIATE_TEST_SUITE_P(Groups, FirstLevelTest, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<Group>& param) {
                             // GoogleTest appends this to the test name, so it must be unique and
                             // free of spaces.
                             return std::string(param.param.name);
                         });

TEST(FirstLevelFallbackTest, WordsThatDoNotFitAreRefusedWithAReason) {
    struct Case {
        const char* name;
        Words words;
        const char* reason;
    };
    // On the default 4 x 4 layout BEARS has five letters for a line of four. In the third case
    // BEAR ends with R at (3, 0), where FOXY, climbing from (0, 3), brings Y.
    const std::vector<Case> cases = {
        {"fewer than three words", {"BEAR", "WOLF"}, "fewer than three"},
        {"a word longer than its line", {"BEARS", "WOLF", "FOX"}, "does not fit its line"},
        {"words disagreeing in a cell", {"BEAR", "WOLF", "FOXY"}, "disagrees"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        LetterLayout layout;
        layout.languageCode = "us";
        EXPECT_FALSE(layout.GuiedLayout(c.words)) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason)) << c.name;
    }
    // BEAR, WOLF (backwards along the bottom) and FLOR (up the diagonal) agree.
    LetterLayout layout;
    layout.languageCode = "us";
    // FLOW runs west from (3, 3) and ends with W at (0, 3), where WXYR starts; its R then meets
    // that of BEAR at (3, 0).
    EXPECT_TRUE(layout.GuiedLayout({"BEAR", "FLOW", "WXYR"}));
}

}  // namespace
