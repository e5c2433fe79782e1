/*
 * Pins the board that BoardSize::ForLetterCount gives for a letter count and a level number, from
 * two letters up to counts far beyond what the largest board can hold. One parameterized test body
 * compares rows, columns and letter size, and two suites feed it with expected values. Separate
 * tests cover what the table leaves out: counting letters from words, the optional offset
 * argument, and extreme inputs, where just the range of the result is checked.
 */
#include "board/layout/BoardSize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/CaseNames.h"

namespace {

// One row of the table. Rows are written as plain brace lists, so field order matters:
// SizeCase{15, 2, 5, 4, 231} is 15 letters at level 2 on 5 rows and 4 columns, and swapping rows
// with columns would still compile.
struct SizeCase {
    int letters;
    int levelOrder;
    int rows;
    int cols;
    float letterSize;
};

class BoardSizeTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BoardSizeTable, SizesTheBoardFromTheLetterCount) {
    const SizeCase& c = GetParam();
    const BoardSize size = BoardSize::ForLetterCount(c.letters, c.levelOrder);
    EXPECT_EQ(size.curHeight, c.rows);
    EXPECT_EQ(size.curWidth, c.cols);
    EXPECT_FLOAT_EQ(size.letterSize, c.letterSize);
}

// Worked examples, then every step of growth past the first level: the count
// where a size starts and the count just before it (which keeps the smaller one).
INSTANTIATE_TEST_SUITE_P(Examples, BoardSizeTable,
                         ::testing::Values(SizeCase{9, 1, 4, 3, 300}, SizeCase{12, 1, 4, 4, 231},
                                           SizeCase{9, 0, 4, 3, 300}, SizeCase{20, 2, 5, 5, 184},
                                           SizeCase{49, 2, 8, 7, 132}, SizeCase{50, 2, 8, 8, 115},
                                           SizeCase{130, 2, 13, 12, 77},
                                           SizeCase{120, 2, 13, 12, 77},
                                           SizeCase{119, 2, 12, 12, 77},
                                           SizeCase{500, 2, 13, 12, 77}),
    [](const ::testing::TestParamInfo<SizeCase>& testInfo) {
        // Names within one suite must be unique. Nine letters appear here at both level 1 and
        // level 0, so the count alone would clash.
        return "Letters" + std::to_string(testInfo.param.letters) + "_Level" +
               std::to_string(testInfo.param.levelOrder);
    });

// Rows and columns grow in turn: 14 letters give 4x4, 15 give 5x4 and 19 give 5x5. The steps at 50
// and 120 letters are in the Examples suite, so the jump from 45 to 53 here is not a gap.
INSTANTIATE_TEST_SUITE_P(
    GrowthSteps, BoardSizeTable,
    ::testing::Values(
        SizeCase{2, 2, 2, 2, 462}, SizeCase{3, 2, 2, 2, 462}, SizeCase{4, 2, 3, 2, 400},
        SizeCase{5, 2, 3, 2, 400}, SizeCase{6, 2, 3, 3, 308}, SizeCase{8, 2, 3, 3, 308},
        SizeCase{9, 2, 4, 3, 300}, SizeCase{10, 2, 4, 3, 300}, SizeCase{11, 2, 4, 4, 231},
        SizeCase{14, 2, 4, 4, 231}, SizeCase{15, 2, 5, 4, 231}, SizeCase{18, 2, 5, 4, 231},
        SizeCase{19, 2, 5, 5, 184}, SizeCase{22, 2, 5, 5, 184}, SizeCase{23, 2, 6, 5, 184},
        SizeCase{27, 2, 6, 5, 184}, SizeCase{28, 2, 6, 6, 154}, SizeCase{32, 2, 6, 6, 154},
        SizeCase{33, 2, 7, 6, 154}, SizeCase{38, 2, 7, 6, 154}, SizeCase{39, 2, 7, 7, 132},
        SizeCase{44, 2, 7, 7, 132}, SizeCase{45, 2, 8, 7, 132}, SizeCase{53, 2, 8, 8, 115},
        SizeCase{54, 2, 9, 8, 115}, SizeCase{59, 2, 9, 8, 115}, SizeCase{60, 2, 9, 9, 102},
        SizeCase{67, 2, 9, 9, 102}, SizeCase{68, 2, 10, 9, 102}, SizeCase{74, 2, 10, 9, 102},
        SizeCase{75, 2, 10, 10, 92}, SizeCase{83, 2, 10, 10, 92}, SizeCase{84, 2, 11, 10, 92},
        SizeCase{91, 2, 11, 10, 92}, SizeCase{92, 2, 11, 11, 84}, SizeCase{100, 2, 11, 11, 84},
        SizeCase{101, 2, 12, 11, 84}, SizeCase{109, 2, 12, 11, 84}, SizeCase{110, 2, 12, 12, 77}),
    [](const ::testing::TestParamInfo<SizeCase>& testInfo) {
        return "Letters" + std::to_string(testInfo.param.letters) + "_Level" +
               std::to_string(testInfo.param.levelOrder);
    });

TEST(BoardSize, CountsLettersAsCodePoints) {
    // Five Cyrillic letters are ten bytes; the board is sized for five letters.
    const std::vector<std::string> words = {"КОТ", "ДА"};
    // Counting bytes would size the board for ten letters, which is 4x3; five letters give 3x2.
    EXPECT_EQ(BoardSize::CalLetterSize(words, 2), BoardSize::ForLetterCount(5, 2));
}

TEST(BoardSize, OffsetStartsWithFewerColumns) {
    // Without the offset 20 letters get 5x5. Offset 1 trades a column for a row, and 6x4 still has
    // 24 cells for them.
    const BoardSize size = BoardSize::ForLetterCount(20, 2, 1);
    EXPECT_EQ(size.curHeight, 6);
    EXPECT_EQ(size.curWidth, 4);
}

TEST(BoardSize, DegenerateInputsStillGiveAUsableBoard) {
    // An offset larger than the rows, an empty level and a negative offset
    // must end (the sizing loop used to need at least one column) and stay in range.
    for (const auto& [letters, offset] :
         std::vector<std::pair<int, int>>{{4, 9}, {0, 0}, {0, 5}, {30, -3}, {100000, 0}}) {
        // The upper limits hold even when the letters cannot fit: 100000 letters still get at most
        // 13 x 12 = 156 cells.
        const BoardSize size = BoardSize::ForLetterCount(letters, 2, offset);
        EXPECT_GE(size.curHeight, 1);
        EXPECT_LE(size.curHeight, 13);
        EXPECT_GE(size.curWidth, 1);
        EXPECT_LE(size.curWidth, 12);
        EXPECT_GT(size.letterSize, 0.0f);
    }
}

}  // namespace
