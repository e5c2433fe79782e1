// The acceptance test, the weight, the tie rule and the direction choice of
// the layout generator, on hand-built boards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "board/layout/BlockLayoutGenerator.h"
#include "platform/engine/Random.h"

namespace {

using layout_test::Board;
using layout_test::PlacedWord;
using layout_test::WordsOf;

BoardSize Size(int rows, int cols) {
    BoardSize size;
    size.curHeight = rows;
    size.curWidth = cols;
    return size;
}

struct CheckCase {
    const char* name;
    int rows;
    int cols;
    std::vector<PlacedWord> words;
    bool accepted;
};

class CheckoutLayoutTable : public ::testing::TestWithParam<CheckCase> {
  protected:
    void SetUp() override { engine::Random::InitState(3); }
};

TEST_P(CheckoutLayoutTable, AcceptsOrRejects) {
    const CheckCase& c = GetParam();
    BlockLayoutGenerator generator;
    generator.StartLevel(WordsOf(c.words), Size(c.rows, c.cols));
    EXPECT_EQ(generator.CheckoutLayout(Board(c.words)), c.accepted);
}

// Letters differ between words, so only the edge, corner and touch checks decide.
INSTANTIATE_TEST_SUITE_P(
    EdgesCornersAndTouch, CheckoutLayoutTable,
    ::testing::Values(
        CheckCase{"FullSquare", 2, 2, {{"AB", {{0, 0}, {0, 1}}}, {"CD", {{1, 0}, {1, 1}}}}, true},
        CheckCase{
            "LastColumnEmpty", 2, 3, {{"AB", {{0, 0}, {0, 1}}}, {"CD", {{1, 0}, {1, 1}}}}, false},
        CheckCase{
            "FirstColumnEmpty", 2, 3, {{"AB", {{0, 1}, {0, 2}}}, {"CD", {{1, 1}, {1, 2}}}}, false},
        CheckCase{"CornerEmpty",
                  3,
                  3,
                  {{"ABC", {{0, 0}, {0, 1}, {0, 2}}}, {"DEF", {{1, 0}, {2, 0}, {2, 1}}}},
                  false},
        CheckCase{
            "AllCornersWithOneLetterWord",
            3,
            3,
            {{"ABC", {{0, 0}, {0, 1}, {0, 2}}}, {"DEF", {{1, 0}, {2, 0}, {2, 1}}}, {"G", {{2, 2}}}},
            true},
        CheckCase{"WordsThatDoNotTouch",
                  3,
                  3,
                  {{"ABC", {{0, 0}, {0, 1}, {0, 2}}}, {"DEF", {{2, 0}, {2, 1}, {2, 2}}}},
                  false}),
    [](const auto& test) { return std::string(test.param.name); });

// STOP lies on row 0 of a 3 x 4 board; the other word runs along row 2 and
// ends beside STOP.
const std::vector<PlacedWord> kStopWithT = {
    {"STOP", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
    {"ABCDT", {{2, 3}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}},  // T under S
};
const std::vector<PlacedWord> kStopWithO = {
    {"STOP", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
    {"ABCDO", {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {1, 3}}},  // O under P
};

TEST(CheckoutLayout, AnotherWordsNextLetterBesideRejectsUntilTheLimitWaivesIt) {
    engine::Random::InitState(3);
    BlockLayoutGenerator generator;
    generator.StartLevel(WordsOf(kStopWithT), Size(3, 4));
    const LetterMap map = Board(kStopWithT);
    EXPECT_FALSE(generator.CheckoutLayout(map));
    generator.SetSkipCheckoutOtherWord(true);
    EXPECT_TRUE(generator.CheckoutLayout(map));
}

TEST(CheckoutLayout, LastLetterDoesNotLookForward) {
    engine::Random::InitState(3);
    BlockLayoutGenerator generator;
    generator.StartLevel(WordsOf(kStopWithO), Size(3, 4));
    EXPECT_TRUE(generator.CheckoutLayout(Board(kStopWithO)));
}

TEST(CheckoutLayout, SecondAndThirdLettersAlsoLookBack) {
    engine::Random::InitState(3);
    BlockLayoutGenerator generator;
    // Nine letters on a 3 x 3 board, no letter of one word beside its twin
    // in another word's continuation.
    const std::vector<PlacedWord> clean = {
        {"PAT", {{0, 0}, {0, 1}, {0, 2}}},
        {"QRP", {{1, 0}, {2, 0}, {2, 1}}},
        {"UVW", {{2, 2}, {1, 2}, {1, 1}}},
    };
    generator.StartLevel(WordsOf(clean), Size(3, 3));
    EXPECT_TRUE(generator.CheckoutLayout(Board(clean)));

    // Another word's P under PAT's A: A is a second letter, so it looks back at P.
    const std::vector<PlacedWord> twin = {
        {"PAT", {{0, 0}, {0, 1}, {0, 2}}},
        {"UQRP", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}},
        {"VW", {{1, 2}, {2, 2}}},
    };
    generator.StartLevel(WordsOf(twin), Size(3, 3));
    EXPECT_FALSE(generator.CheckoutLayout(Board(twin)));
}

TEST(CalWeight2, IsTheVarianceOfBandDensities) {
    engine::Random::InitState(3);
    BlockLayoutGenerator generator;

    // 4 x 4: four 2 x 2 bands; only the top-left one full: densities 1, 0, 0, 0.
    generator.StartLevel({"AB", "CD"}, Size(4, 4));
    const LetterMap corner = Board({{"AB", {{0, 0}, {0, 1}}}, {"CD", {{1, 0}, {1, 1}}}});
    EXPECT_FLOAT_EQ(generator.CalWeight2(corner), 0.1875f);

    // 5 x 5 full: the last bands are larger but divide by the nominal 2 x 2
    // area: densities 1, 1.5, 1.5 and 2.25.
    std::vector<PlacedWord> rows;
    for (int r = 0; r < 5; ++r)
        rows.push_back({"ABCDE", {{r, 0}, {r, 1}, {r, 2}, {r, 3}, {r, 4}}});
    generator.StartLevel(WordsOf(rows), Size(5, 5));
    EXPECT_FLOAT_EQ(generator.CalWeight2(Board(rows)), 0.19921875f);

    // An even spread weighs nothing.
    generator.StartLevel({"AB", "CD"}, Size(2, 2));
    EXPECT_FLOAT_EQ(generator.CalWeight2(corner), 0.0f);
}

TEST(CalWeight2, BoardOfOneColumnGivesAFiniteWeight) {
    engine::Random::InitState(3);
    BlockLayoutGenerator generator;
    generator.StartLevel({"A", "B"}, Size(3, 1));
    const float weight = generator.CalWeight2(Board({{"A", {{0, 0}}}, {"B", {{1, 0}}}}));
    EXPECT_TRUE(std::isfinite(weight));
}

TEST(GetProperlyLayout, LightestWinsAndAnEarlierEqualWeightBeatsALaterOne) {
    engine::Random::InitState(3);
    BlockLayoutGenerator generator;
    generator.StartLevel({"A", "B", "C"}, Size(2, 2));
    LetterMap chosen = LetterGraph::GetLetterMap();
    EXPECT_FALSE(generator.GetProperlyLayout(chosen));

    const LetterMap first = Board({{"A", {{0, 0}}}});
    const LetterMap second = Board({{"A", {}}, {"B", {{0, 0}}}});
    generator.AddCandidate(0.5f, first);
    generator.AddCandidate(0.5f, second);
    ASSERT_TRUE(generator.GetProperlyLayout(chosen));
    EXPECT_EQ(chosen.At(0, 0).letter, "A");
    EXPECT_TRUE(generator.levelLayouts().Contains(1.5f));

    generator.AddCandidate(0.25f, Board({{"A", {}}, {"B", {}}, {"C", {{0, 0}}}}));
    ASSERT_TRUE(generator.GetProperlyLayout(chosen));
    EXPECT_EQ(chosen.At(0, 0).letter, "C");
    EXPECT_EQ(chosen.At(0, 0).belongIndex, 2);
    // The chosen layout comes as a fresh graph: its neighbours are its own cells.
    EXPECT_EQ(chosen.At(0, 0).Neighbour(LetterVertex::kRight), &chosen.At(0, 1));
}

class GetNextVertex2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Random::InitState(21);
        generator.StartLevel({"AB", "CD"}, Size(4, 4));
        map = LetterGraph::GetLetterMap();
    }
    BlockLayoutGenerator generator;
    LetterMap map;
};

TEST_F(GetNextVertex2Test, NoFreeNeighbourGivesMinusOneAndKeepsTheDirections) {
    LetterVertex& cell = map.At(0, 0);
    map.At(0, 1).Take("A", 0, 0);
    map.At(1, 0).Take("B", 0, 1);
    cell.containDiretions.Remove(2);
    EXPECT_EQ(generator.GetNextVertex2(cell, LetterVertex::kRight), -1);
    EXPECT_EQ(cell.containDiretions.size(), 3u);
}

TEST_F(GetNextVertex2Test, NeverLeavesTheBoardAndResetsWhenExhausted) {
    // (0,3) on a 4 x 4 board: right lies outside the board (but in the graph),
    // down and left are taken, so no direction can be given.
    LetterVertex& cell = map.At(0, 3);
    map.At(0, 2).Take("A", 0, 0);
    map.At(1, 3).Take("B", 0, 1);
    cell.containDiretions.Remove(0);
    EXPECT_EQ(generator.GetNextVertex2(cell, LetterVertex::kRight), -1);
    EXPECT_EQ(cell.containDiretions.size(), 4u);
}

TEST_F(GetNextVertex2Test, GivesOnlyFreeCellsInsideTheBoardUntilExhausted) {
    for (int round = 0; round < 200; ++round) {
        LetterGraph::Clear(map);
        LetterVertex& cell = map.At(round % 4, (round / 4) % 4);
        if ((round & 1) != 0 && cell.Neighbour(LetterVertex::kLeft) != nullptr)
            cell.Neighbour(LetterVertex::kLeft)->Take("A", 0, 0);
        int given = 0;
        for (int call = 0; call < 8; ++call) {
            const int d = generator.GetNextVertex2(cell, round % 4);
            if (d == -1) break;
            ++given;
            const LetterVertex* next = cell.Neighbour(d);
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(next->isRechable);
            EXPECT_LT(next->heightIndex, 4);
            EXPECT_LT(next->widthIndex, 4);
        }
        EXPECT_LE(given, 8);
    }
}

TEST_F(GetNextVertex2Test, KeepsItsDirectionNineTimesInTen) {
    LetterVertex& cell = map.At(1, 1);
    int kept = 0;
    const int calls = 4000;
    for (int i = 0; i < calls; ++i) {
        cell.RevertDiretionList();
        kept += generator.GetNextVertex2(cell, LetterVertex::kDown) == LetterVertex::kDown ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(kept) / calls, 0.9, 0.03);
}

}  // namespace
