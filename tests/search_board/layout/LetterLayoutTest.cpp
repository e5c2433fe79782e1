/*
 * Tests how a word grid is laid out: words are filtered and sorted, the grid is sized, words are
 * placed one by one, and the cells left over get fillers. Compose does all of this; other tests
 * take the steps by hand, in the order NewGrid, SetCurrentWord, TraversePosition, Confirm.
 * TraversePosition collects possible placements with their weights in Ways, and Confirm takes one
 * of the lightest, records it in BackWays and empties Ways. BackWays is keyed by word and holds
 * the fillers too, under Empty_ keys.
 */
#include "search_board/layout/LetterLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "allocations/AllocationCount.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/text/Graphemes.h"
#include "search_board/layout/CharacterStore.h"

namespace {

using Words = std::vector<std::string>;

class LetterLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::Random::InitState(7);
        // Set before Compose runs, since it picks the alphabet of the fillers.
        layout.languageCode = "us";
    }
    // SizingTest changes the screen size, which would otherwise reach later tests.
    void TearDown() override { engine::Screen::Reset(); }

    engine::LogCapture log;
    LetterLayout layout;
};

// --- sizing -------------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    Words words;
    int width, height;  // screen
    int rows, columns;
    bool rect;
    // 924 divided by the columns, without the fraction: 924 / 10 gives 92. On a wide screen the
    // longer side divides instead: 924 / 6 = 154.
    float keySize;
};

class SizingTest : public LetterLayoutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizingTest, SizesTheGridFromTheWords) {
    const SizeCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    bool raised = false;
    bool square = false;
    // Added before the sizing, which raises the event. The handler refers to locals of this body,
    // so the grid must not be sized again once they are gone.
    layout.OnLayoutChange.Add([&](bool s) {
        raised = true;
        square = s;
    });
    layout.CalcPanelSize(c.words);
    EXPECT_EQ(layout.MaxRow, c.rows);
    EXPECT_EQ(layout.MaxCol, c.columns);
    EXPECT_EQ(layout.isRect, c.rect);
    EXPECT_FLOAT_EQ(layout.KeySize(), c.keySize);
    EXPECT_TRUE(raised);
    EXPECT_EQ(square, c.rows == c.columns);
    // The index starts at 0 for a longer side of 4: 6 x 5 gives 2, 10 x 10 gives 6.
    EXPECT_EQ(layout.LineSizeIndex(), std::max(c.rows, c.columns) - 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SizingTest,
    ::testing::Values(
        // 6 letters + 2 words fit in 16 cells; one long word of two is not most.
        SizeCase{"FourSquare", {"ABCD", "EF"}, 1080, 1920, 4, 4, false, 231},
        // 17 + 4 = 21 <= 25; three of four longer than 2.5: one more row.
        SizeCase{
            "PortraitOneRowTaller", {"ABCDE", "FGHIJ", "KLMNO", "PQ"}, 1080, 1920, 6, 5, true, 184},
        // 7 letters on a 9:16 screen: 924 / 7 = 132.
        SizeCase{"SevenWide", {"ABCDEFG", "HI", "JK"}, 1080, 1920, 7, 7, false, 132},
        // Letters and words overflow 4 x 4: one more each way.
        SizeCase{"OverflowGrows", {"ABCD", "EFGH", "IJKL", "MN"}, 1080, 1920, 6, 5, true, 184},
        // A twelve-letter word caps both sides at 10.
        SizeCase{"CappedAtTen", {"ABCDEFGHIJKL", "MN"}, 1080, 1920, 10, 10, false, 92},
        // A screen wider than 16:9 sizes the keys by the longer side.
        SizeCase{"WideScreenUsesTheLongerSide",
                 {"ABCDE", "FGHIJ", "KLMNO", "PQ"},
                 1080,
                 1440,
                 6,
                 5,
                 true,
                 154},
        // Letters are grapheme clusters: a Thai word of 4 letters is 4 long.
        SizeCase{"ThaiLettersAreClusters", {"นกยูง", "กวาง"}, 1080, 1920, 5, 4, true, 231}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return param.param.name; });

// --- sort ---------------------------------------------------------------------------------

TEST_F(LetterLayoutTest, LengthSortKeepsTheExchangeOrderOfEqualLengths) {
    // AB trades places with the longer CDE and then with HIJ, which carries it behind FG. The
    // level hash is taken over the words in sorted order, so another sort could change it.
    Words words = {"AB", "CDE", "FG", "HIJ", "K"};
    LetterLayout::LengthSort(words);
    // Not a stable sort: FG ends before AB.
    EXPECT_EQ(words, (Words{"CDE", "HIJ", "FG", "AB", "K"}));
    Words thai = {"กา", "นกยูง", "ควาย"};
    LetterLayout::LengthSort(thai);
    EXPECT_EQ(thai, (Words{"นกยูง", "ควาย", "กา"}));
}

// --- candidates and weights -----------------------------------------------------------

class WeightsTest : public LetterLayoutTest {
  protected:
    void SetUp() override {
        LetterLayoutTest::SetUp();
        // NewGrid needs both sizes, so they are set first.
        layout.MaxRow = layout.MaxCol = 4;
        layout.NewGrid();
    }
    // Runs the search from one start cell and returns the weights by direction code. A code
    // missing from the map means that the word leaves the grid that way or meets a different
    // letter.
    std::map<int, float> CandidatesAt(int x, int y) {
        layout.Ways.clear();
        layout.TraverseDir(x, y);
        std::map<int, float> byDir;
        for (const LetterLayout::Candidate& c : layout.Ways)
            byDir[c.dir] = c.weight;
        return byDir;
    }
};

TEST_F(WeightsTest, BorderNeighboursWeighAndDiagonalsCostLess) {
    layout.SetCurrentWord("AB");
    // Each letter of (0,0)-(1,0) counts 0.75 for its left and upper neighbour
    // (column 0 and row 0 count as beyond the border): 1.5 + 1.5.
    const std::map<int, float> corner = CandidatesAt(0, 0);
    // Maps compare floats exactly, so the diagonal is written as the product 3.0f * 0.35f and not
    // as 1.05. In the other five directions the word leaves the grid.
    EXPECT_EQ(corner, (std::map<int, float>{{1, 3.0f}, {2, 3.0f}, {5, 3.0f * 0.35f}}));
    // From (3,3): west, north and north-west. The corner cell counts its right
    // and lower borders (1.5); (2,3) and (3,2) only one border each (0.75);
    // (2,2) none.
    const std::map<int, float> far = CandidatesAt(3, 3);
    EXPECT_EQ(far, (std::map<int, float>{{3, 2.25f}, {4, 2.25f}, {8, 1.5f * 0.35f}}));
}

TEST_F(WeightsTest, PlacedLettersRaiseTheirNeighboursAndBlockOtherLetters) {
    layout.CalcWeight(1, 1, U'X');
    // Right and lower neighbours +1; left (column 0) and upper (row 0) never.
    EXPECT_FLOAT_EQ(layout.Cell(1, 1).weight, 2);
    EXPECT_FLOAT_EQ(layout.Cell(2, 1).weight, 1);
    EXPECT_FLOAT_EQ(layout.Cell(1, 2).weight, 1);
    EXPECT_FLOAT_EQ(layout.Cell(0, 1).weight, 0);
    EXPECT_FLOAT_EQ(layout.Cell(1, 0).weight, 0);
    EXPECT_EQ(layout.Cell(1, 1).Key(), U'X');
    EXPECT_EQ(layout.Cell(1, 1).Num, 1);

    // Going east, (1, 0) has the X cell with its weight of 2 below it: 3 + 2 = 5. Going south, (0,
    // 1) has that cell on its right, with the same sum.
    layout.SetCurrentWord("AB");
    // (1,0) now has the X below it; the diagonal meets X where B would go.
    EXPECT_EQ(CandidatesAt(0, 0), (std::map<int, float>{{1, 5.0f}, {2, 5.0f}}));
    // A crossing on the same letter adds only the neighbours of that cell.
    layout.SetCurrentWord("AX");
    // The sum is 5, and 5 * 0.35 = 1.75. The crossed cell's own weight of 2 is not part of it; the
    // two ones come from its right and lower neighbours.
    EXPECT_FLOAT_EQ(CandidatesAt(0, 0).at(5), (1.5f + 1 + 0.75f + 1 + 0.75f) * 0.35f);
}

TEST_F(WeightsTest, ConfirmTakesALightestCandidateAndWeighsItsCells) {
    layout.SetCurrentWord("AB");
    layout.isSecondConfirm = true;
    layout.TraversePosition();
    ASSERT_FALSE(layout.Ways.empty());
    float least = 1e9f;
    for (const auto& c : layout.Ways)
        least = std::min(least, c.weight);
    layout.Confirm();
    ASSERT_NE(layout.BackWays.Find("AB"), nullptr);
    const PutWay way = *layout.BackWays.Find("AB");
    // Several candidates can share the least weight, so the test fixes the weight and not the
    // place.
    EXPECT_FLOAT_EQ(way.weight, least);
    EXPECT_NE(layout.ConfirmWays.Find("AB"), nullptr);
    EXPECT_TRUE(layout.Ways.empty());
    const Point last = Direction::GetLastPoint(way, 2);
    EXPECT_EQ(layout.Cell(way.x, way.y).Key(), U'A');
    EXPECT_EQ(layout.Cell(last.x, last.y).Key(), U'B');
}

TEST_F(WeightsTest, AWordWithNoPlaceIsLoggedAndLeftOut) {
    // Five letters find no line in a 4 x 4 grid, so Ways stays empty and Confirm has nothing to
    // take: it logs the word and records no placement.
    layout.SetCurrentWord("ABCDE");
    layout.isSecondConfirm = true;
    layout.TraversePosition();
    EXPECT_TRUE(layout.Ways.empty());
    layout.Confirm();
    EXPECT_EQ(layout.BackWays.Find("ABCDE"), nullptr);
    EXPECT_TRUE(log.Contains("没有任何摆放::ABCDE"));
}

// --- generated grids ------------------------------------------------------------------

// The letter of every cell as the placements give it; a cell given two
// different letters, or none, fails.
void ExpectOneLetterPerCell(const LetterLayout& layout, const std::string& context) {
    // One entry per cell, row by row: (x, y) is at y * MaxCol + x, so (2, 1) in 5 columns is entry
    // 7.
    std::vector<std::string> cells(static_cast<size_t>(layout.MaxRow) * layout.MaxCol);
    for (const auto& [key, way] : layout.BackWays) {
        const std::vector<std::string> letters = engine::Graphemes::Split(way.word);
        const Point step = Direction::GetDirPoint(way.dir);
        for (size_t i = 0; i < letters.size(); ++i) {
            const int x = way.x + step.x * static_cast<int>(i);
            const int y = way.y + step.y * static_cast<int>(i);
            ASSERT_TRUE(x >= 0 && y >= 0 && x < layout.MaxCol && y < layout.MaxRow)
                << context << ": " << key << " leaves the grid";
            std::string& cell = cells[static_cast<size_t>(y) * layout.MaxCol + x];
            const bool filler = way.dir == Direction::INVALID;
            // Words may cross on an equal letter. A filler has to find its cell still empty, so it
            // may not lie on a word that comes earlier in the list.
            ASSERT_TRUE(cell.empty() || (!filler && cell == letters[i]))
                << context << ": two letters at " << Point(x, y).ToString();
            cell = letters[i];
        }
    }
    for (size_t c = 0; c < cells.size(); ++c)
        ASSERT_FALSE(cells[c].empty()) << context << ": cell " << c << " has no letter";
}

TEST_F(LetterLayoutTest, EveryPlacedWordReadsAlongItsLineOnManySeeds) {
    const std::vector<Words> levels = {
        {"BEAR", "WOLF", "HORSE"},
        {"ZEBRA", "TIGER", "LION", "PANDA", "EAGLE", "SHARK", "OTTER", "MOOSE"},
        {"AB", "CD", "EF", "GH"},
        {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZABCD", "EFGH"},
        {"KEDİ", "KOYUN", "TAVUK"},
        {"ควาย", "กวาง", "นกยูง"},
    };
    // 200 seeds with six levels give 1200 grids, all from the same layout object, so state left
    // over from one Compose could show in the next.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        for (const Words& words : levels) {
            engine::Random::InitState(seed);
            layout.Compose(words);
            const std::string context = "seed " + std::to_string(seed) + ", " + words[0];
            for (const std::string& word : layout.words) {
                const PutWay* way = layout.BackWays.Find(word);
                // A word may find no place; that is a permitted result and not a failure here.
                if (!way) continue;
                const std::vector<std::string> letters = engine::Graphemes::Split(word);
                const Point step = Direction::GetDirPoint(way->dir);
                for (size_t i = 0; i < letters.size(); ++i) {
                    const int x = way->x + step.x * static_cast<int>(i);
                    const int y = way->y + step.y * static_cast<int>(i);
                    ASSERT_EQ(layout.Cell(x, y).Key(), engine::Graphemes::Code(letters[i]))
                        << context << ": " << word;
                }
            }
            // An ASSERT in a helper returns from the helper alone, so this wrapper is needed to
            // stop the loops here.
            ASSERT_NO_FATAL_FAILURE(ExpectOneLetterPerCell(layout, context));
        }
    }
}

TEST_F(LetterLayoutTest, FillersComeFromTheLanguagesAlphabetInRowOrder) {
    layout.languageCode = "tr";
    layout.Compose({"KEDİ", "KOYUN"});
    const CharacterStore::Alphabet& alphabet = CharacterStore::For("tr");
    int next = 0;
    // One cell left of the first, so a filler at (0, 0) passes the order check: same row, greater
    // x.
    Point previous{-1, 0};
    for (const auto& [key, way] : layout.BackWays) {
        if (way.dir != Direction::INVALID) continue;
        EXPECT_EQ(key, "Empty_" + std::to_string(next++));
        EXPECT_NE(std::find(alphabet.letters.begin(), alphabet.letters.end(), way.word),
                  alphabet.letters.end())
            << way.word;
        EXPECT_TRUE(way.y > previous.y || (way.y == previous.y && way.x > previous.x));
        previous = {way.x, way.y};
    }
    EXPECT_GT(next, 0);
}

TEST_F(LetterLayoutTest, AGridWithoutWordsIsAllFillers) {
    // Twelve letters on a side capped at 10: the word has no line, which leaves 10 x 10 = 100
    // cells to fill.
    layout.Compose({"ABCDEFGHIJKL"});
    EXPECT_EQ(layout.BackWays.Count(), 100u);
    EXPECT_EQ(layout.BackWays[0].first, "Empty_0");
    EXPECT_TRUE(log.Contains("没有任何摆放::ABCDEFGHIJKL"));
}

TEST_F(LetterLayoutTest, SeparatorsAreRefusedAndRepeatsKeptOnce) {
    layout.Compose({"BEAR", "WO,LF", "BEAR", "HO;RSE", "CAT"});
    EXPECT_EQ(layout.words, (Words{"BEAR", "CAT"}));
    EXPECT_TRUE(log.Contains("'WO,LF' holds ',' or ';'"));
    EXPECT_TRUE(log.Contains("'HO;RSE' holds ',' or ';'"));
    EXPECT_TRUE(log.Contains("holds 'BEAR' twice"));
    EXPECT_NE(layout.BackWays.Find("BEAR"), nullptr);
    EXPECT_EQ(layout.BackWays.Find("WO,LF"), nullptr);
}

TEST_F(LetterLayoutTest, TheCandidateSearchAllocatesNothing) {
    const Words words = {"ZEBRA", "TIGER", "LION", "PANDA", "EAGLE", "SHARK", "OTTER", "MOOSE"};
    layout.Compose(words);  // buffers sized once
    // Goes back to an empty grid with the buffers already grown, so the count below covers the
    // search and not the setup.
    layout.CalcPanelSize(words);
    layout.NewGrid();
    layout.SetCurrentWord("TIGER");
    long allocated = 0;
    {
        testing_support::AllocationCount allocations;
        for (int i = 0; i < 50; ++i) {
            layout.TraversePosition();
            layout.Ways.clear();
        }
        // Read inside the block, while the counter still exists. The check comes after the block,
        // so its own work is not counted.
        allocated = allocations.count();
    }
    EXPECT_EQ(allocated, 0);
}

// --- hash --------------------------------------------------------------------------------

TEST_F(LetterLayoutTest, TheLevelHashIsTheStoredStringHash) {
    // The entry with an emoji is split before AB because a hex escape swallows the hex digits that
    // follow it, and A and B are such digits. The emoji itself takes two UTF-16 units.
    struct Vector {
        const char* text;
        int hash;
    };
    // Reference values of the 32-bit hash over UTF-16 units.
    const Vector vectors[] = {
        {"", 371857150},
        {"A", 372029405},
        {"CAT", -728890906},
        {"HORSEBEARWOLF", 1889733513},
        {"KEDİKOYUNTAVUK", -493722831},
        {"ควายกวางนกยูง", 54199092},
        {"\xF0\x9F\x98\x80"
         "AB",
         199184540},
    };
    for (const Vector& v : vectors)
        EXPECT_EQ(LetterLayout::TextHash(v.text), v.hash) << v.text;
    layout.Compose({"BEAR", "WOLF", "HORSE"});
    // The words as sorted for placing (HORSE, WOLF, BEAR), joined.
    EXPECT_EQ(layout.words, (Words{"HORSE", "WOLF", "BEAR"}));
    // The hash covers HORSEWOLFBEAR. The order of the words matters, as the different value of
    // HORSEBEARWOLF in the table shows.
    EXPECT_EQ(layout.GetLevelHash(), -1543789495);
}

}  // namespace
