#include "board/marks/JointRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/layout/LetterGraph.h"
#include "board/layout/LetterMap.h"
#include "platform/engine/Random.h"

namespace {

// A board drawn as rows of characters: a digit is the owning word's index,
// '.' a cell of no word. The map's neighbour lists come in random order, as
// the game's do.
LetterMap MapOf(const std::vector<std::string>& rows) {
    LetterMap map = LetterGraph::GetLetterMap();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            map.At(r, c).belongIndex = ch == '.' ? -1 : ch - '0';
        }
    }
    return map;
}

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

struct PlanCase {
    std::string name;
    std::vector<std::string> rows;
    int row, column;
    bool isRightWord;
    std::vector<int> bridges;  // as a set: the reachable cells come in random order
    std::optional<std::vector<int>> anchors;
    std::vector<int> fillers;
    std::optional<bool> isAnchor;
    int highlight;
};

class JointRulesPlanTest : public ::testing::TestWithParam<PlanCase> {
  protected:
    void SetUp() override { engine::Random::InitState(7); }
};

TEST_P(JointRulesPlanTest, BuildsThePiecesOfOneBlock) {
    const PlanCase& tc = GetParam();
    const LetterMap map = MapOf(tc.rows);
    const int height = static_cast<int>(tc.rows.size());
    const int width = static_cast<int>(tc.rows[0].size());
    const JointRules::Plan plan =
        JointRules::ResetRectPlan(map.At(tc.row, tc.column), tc.isRightWord, map, height, width);
    EXPECT_EQ(Sorted(plan.bridges), Sorted(tc.bridges));
    EXPECT_EQ(plan.anchorType, tc.anchors);
    EXPECT_EQ(plan.fillers, tc.fillers);
    EXPECT_EQ(plan.isAnchor, tc.isAnchor);
    EXPECT_EQ(plan.resetShadows, tc.anchors.has_value());
    EXPECT_EQ(plan.highlightSortingOrder, tc.highlight);
}

// Side codes: 1 up, 2 down, 3 left, 4 right. Corner codes: 1 up-left,
// 2 up-right, 3 down-left, 4 down-right.
INSTANTIATE_TEST_SUITE_P(
    Cases, JointRulesPlanTest,
    ::testing::Values(
        PlanCase{"StraightMiddle", {"000"}, 0, 1, true, {3, 4}, std::vector<int>{}, {}, false, 6},
        PlanCase{"StraightEnd", {"000"}, 0, 0, true, {4}, std::nullopt, {}, std::nullopt, 6},
        PlanCase{
            "NotFoundGetsNothing", {"000"}, 0, 1, false, {}, std::nullopt, {}, std::nullopt, 6},
        PlanCase{"VerticalLowerBlockSitsUnderTheUpperOne",
                 {"0", "0"},
                 1,
                 0,
                 true,
                 {1},
                 std::nullopt,
                 {},
                 std::nullopt,
                 0},
        // An L: the turn at (1,1) needs sides up and left; its diagonal (0,0)
        // is another word's.
        PlanCase{"TurnAgainstOtherWord",
                 {"10", "00"},
                 1,
                 1,
                 true,
                 {1, 3},
                 std::vector<int>{1},
                 {},
                 true,
                 0},
        PlanCase{"TurnAgainstEmptyCell",
                 {".0", "00"},
                 1,
                 1,
                 true,
                 {1, 3},
                 std::vector<int>{1},
                 {},
                 true,
                 0},
        PlanCase{
            "TurnDownRight", {"00", "01"}, 0, 0, true, {2, 4}, std::vector<int>{4}, {}, true, 6},
        PlanCase{"TurnUpRight", {"01", "00"}, 1, 0, true, {1, 4}, std::vector<int>{2}, {}, true, 0},
        PlanCase{
            "TurnDownLeft", {"00", "10"}, 0, 1, true, {2, 3}, std::vector<int>{3}, {}, true, 6},
        // A two-by-two square: every diagonal inside it is the same word.
        PlanCase{
            "SquareTopLeft", {"00", "00"}, 0, 0, true, {2, 4}, std::vector<int>{}, {4}, false, 6},
        PlanCase{
            "SquareTopRight", {"00", "00"}, 0, 1, true, {2, 3}, std::vector<int>{}, {3}, false, 6},
        PlanCase{"SquareBottomLeft",
                 {"00", "00"},
                 1,
                 0,
                 true,
                 {1, 4},
                 std::vector<int>{},
                 {2},
                 false,
                 0},
        PlanCase{"SquareBottomRight",
                 {"00", "00"},
                 1,
                 1,
                 true,
                 {1, 3},
                 std::vector<int>{},
                 {1},
                 false,
                 0},
        PlanCase{"CrossWithOtherWordsOnEveryDiagonal",
                 {"101", "000", "101"},
                 1,
                 1,
                 true,
                 {1, 2, 3, 4},
                 std::vector<int>{1, 2, 3, 4},
                 {},
                 true,
                 0},
        PlanCase{"CrossMixesCornersAndFillers",
                 {"001", "000", "100"},
                 1,
                 1,
                 true,
                 {1, 2, 3, 4},
                 std::vector<int>{2, 3},
                 {1, 4},
                 true,
                 0},
        // Without a side below, the lower turns are never looked at.
        PlanCase{"StraightRowHasNoLowerTurns",
                 {"000", "111"},
                 0,
                 1,
                 true,
                 {3, 4},
                 std::vector<int>{},
                 {},
                 false,
                 6},
        // Cells of the word that only touch diagonally are not neighbours.
        PlanCase{"DiagonalSameWordIsNoBridge",
                 {"01", "10"},
                 0,
                 0,
                 true,
                 {},
                 std::nullopt,
                 {},
                 std::nullopt,
                 6}),
    [](const ::testing::TestParamInfo<PlanCase>& test) { return test.param.name; });

// A turn on the board's last row or column is not looked at below or right of it.
TEST(JointRulesEdgeTest, TurnsStopAtTheBoardEdge) {
    const LetterMap map = MapOf({"000", "000", "000"});
    const LetterVertex& centre = map.At(1, 1);
    const std::vector<int> all{1, 2, 3, 4};
    // The board is cut to 2 rows and 2 columns: the centre is on its last row
    // and column, so only the upper-left turn remains.
    EXPECT_EQ(JointRules::GetSucceedObj2Type(all, centre, map, 2, 2), std::vector<int>{1});
    EXPECT_EQ(JointRules::GetSucceedObj2Type(all, centre, map, 3, 3),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(JointRules::GetAnchorType({1}, centre, map, 3, 3), std::nullopt);
}

TEST(JointRulesEdgeTest, SideCodeOfACell) {
    const LetterMap map = LetterGraph::GetLetterMap();
    const LetterVertex& self = map.At(4, 4);
    EXPECT_EQ(JointRules::GetPosReferSelf(self, map.At(3, 4)), JointRules::kUp);
    EXPECT_EQ(JointRules::GetPosReferSelf(self, map.At(5, 4)), JointRules::kDown);
    EXPECT_EQ(JointRules::GetPosReferSelf(self, map.At(4, 3)), JointRules::kLeft);
    EXPECT_EQ(JointRules::GetPosReferSelf(self, map.At(4, 5)), JointRules::kRight);
    EXPECT_EQ(JointRules::GetPosReferSelf(self, map.At(4, 4)), -1);
    EXPECT_EQ(JointRules::GetPosReferSelf(self, map.At(4, 6)), -1);
}

TEST(JointRulesEdgeTest, NeighbourPassOfEachCorner) {
    using N = JointRules::Neighbour;
    struct Row {
        int code;
        N first, second;
    };
    const Row rows[] = {
        {1, {-1, 0, 1}, {0, -1, 3}},
        {2, {-1, 0, 1}, {0, 1, 4}},
        {3, {0, -1, 3}, {1, 0, 2}},
        {4, {0, 1, 4}, {1, 0, 2}},
    };
    for (const Row& row : rows) {
        const auto pair = JointRules::GetNeighbor(row.code);
        ASSERT_TRUE(pair.has_value()) << row.code;
        EXPECT_EQ((*pair)[0], row.first) << row.code;
        EXPECT_EQ((*pair)[1], row.second) << row.code;
    }
    EXPECT_FALSE(JointRules::GetNeighbor(0).has_value());
    EXPECT_FALSE(JointRules::GetNeighbor(5).has_value());
}

}  // namespace
