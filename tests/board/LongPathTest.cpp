// The slide sounds of long paths.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace board_test {
namespace {

using ::testing::ElementsAre;

// Lays one word of ten letters along a single row, drags across it in one stroke and compares the
// sounds that were played.
class LongPathTest : public BoardFixture {};

TEST_F(LongPathTest, TheNinthBlockStartsTheSlidesAgain) {
    UseLevels({"ABCDEFGHIJ;KL---Test"});
    std::vector<Cell> row;
    for (int column = 0; column < 10; ++column)
        row.push_back({0, column});
    PlaceWords(2, 10, {row, {{1, 0}, {1, 1}}});
    ClearSounds();
    Press(BlockAt(0, 0));
    for (int column = 1; column < 10; ++column)
        MoveTo(BlockAt(0, column));
    // Eight slide sounds are used in turn: the blocks at columns 0 to 7 play slide0 to slide7, and
    // column 8 wraps to slide0.
    EXPECT_THAT(Sounds(), ElementsAre("slide0", "slide1", "slide2", "slide3", "slide4", "slide5",
                                      "slide6", "slide7", "slide0", "slide1"));
}

}  // namespace
}  // namespace board_test
