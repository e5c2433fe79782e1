// The drag rules of the letter blocks, through the interface event system.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace board_test {
namespace {

using ::testing::ElementsAre;

class DragTest : public BoardFixture {
  protected:
    // HORSE on row 0 (columns 0 to 4), CAT on row 1 (columns 0 to 2).
    void SetUp() override {
        BoardFixture::SetUp();
        UseLevels({"HORSE;CAT---Test"});
        PlaceWords(2, 5, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{1, 0}, {1, 1}, {1, 2}}});
        // Drops whatever the set-up played, so each test compares only the sounds of its own drag.
        ClearSounds();
    }

    // The path is a static list of the layout class, shared by all blocks, so it is read without
    // going through the board.
    std::vector<WordBlocksLetter*>& path() { return WordBlocksLetterLayout::selectedLetters; }
    std::string picked() const { return picker->PickedText(); }
};

TEST_F(DragTest, PressAndSideBySideMovesBuildThePathWithRisingSlides) {
    std::vector<std::string> announced;
    picker->onPickupWordChange.Add([&](const std::string& text) { announced.push_back(text); });
    Press(BlockAt(0, 0));
    MoveTo(BlockAt(0, 1));
    MoveTo(BlockAt(0, 2));
    EXPECT_EQ(picked(), "HOR");
    EXPECT_EQ(path().size(), 3u);
    EXPECT_THAT(announced, ElementsAre("H", "HO", "HOR"));
    EXPECT_THAT(Sounds(), ElementsAre("slide0", "slide1", "slide2"));
    EXPECT_TRUE(BlockAt(0, 2)->isSelected);
    // Positions in the path count from 1, so the third block holds 3; a block outside the path
    // holds -1.
    EXPECT_EQ(BlockAt(0, 2)->selectIndex, 3);
}

TEST_F(DragTest, DiagonalAndSkippingMovesAreIgnored) {
    struct Case {
        const char* name;
        Cell target;
    };
    // From (0,0), the cell (1,1) differs in both row and column, and (0,2) shares the row but is
    // two columns off. A step must change one of them by exactly one.
    const Case cases[] = {{"diagonal", {1, 1}}, {"two cells away", {0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(BlockAt(0, 0));
        MoveTo(BlockAt(c.target.row, c.target.column));
        EXPECT_EQ(picked(), "H");
        EXPECT_FALSE(BlockAt(c.target.row, c.target.column)->isSelected);
        // Ends the drag before the next case, which would otherwise start with H still in the
        // path.
        Release();
        EXPECT_TRUE(path().empty());
    }
}

TEST_F(DragTest, SteppingBackRemovesLaterBlocksOneByOneWithFallingSlides) {
    for (int column = 0; column < 5; ++column) {
        if (column == 0) {
            Press(BlockAt(0, 0));
        } else {
            MoveTo(BlockAt(0, column));
        }
    }
    ASSERT_EQ(picked(), "HORSE");
    ClearSounds();
    // Going from the last block straight to the first drops four blocks: E, S, R and O. H stays,
    // as the block under the pointer.
    MoveTo(BlockAt(0, 0));
    // The first block goes at once, the next ones 0.03 s apart.
    EXPECT_EQ(path().size(), 4u);
    // The flag is up while removals are still due and falls when the last one is done.
    EXPECT_TRUE(WordBlocksLetter::isPickedWordBack);
    Advance(0.2);
    // With steps of 0.03 s the other three removals are due by about 0.09 s, so 0.2 s covers them
    // all.
    EXPECT_EQ(path().size(), 1u);
    EXPECT_EQ(picked(), "H");
    EXPECT_FALSE(WordBlocksLetter::isPickedWordBack);
    // Each sound is numbered one below the path length before the removal: five blocks give
    // slide4, two give slide1. Picking uses the same numbers upwards.
    EXPECT_THAT(Sounds(), ElementsAre("slide4", "slide3", "slide2", "slide1"));
    for (int column = 1; column < 5; ++column) {
        EXPECT_FALSE(BlockAt(0, column)->isSelected);
        EXPECT_EQ(BlockAt(0, column)->selectIndex, -1);
    }
}

TEST_F(DragTest, SteppingBackTakesUnderHalfASecond) {
    Press(BlockAt(0, 0));
    for (int column = 1; column < 5; ++column)
        MoveTo(BlockAt(0, column));
    MoveTo(BlockAt(0, 0));
    // An upper limit on time only: four removals is the longest way back that this board's
    // five-letter row allows.
    Advance(0.5);
    EXPECT_EQ(path().size(), 1u);
}

TEST_F(DragTest, EnteringThePathsEndAgainAnnouncesWithoutRemoving) {
    Press(BlockAt(0, 0));
    MoveTo(BlockAt(0, 1));
    std::vector<std::string> announced;
    // The listener is added after two picks, so H and HO are not recorded and the single entry
    // below comes from the return to the end.
    picker->onPickupWordChange.Add([&](const std::string& text) { announced.push_back(text); });
    MoveTo(BlockAt(1, 2));  // ignored: diagonal
    MoveTo(BlockAt(0, 1));  // back on the end
    Frame();
    EXPECT_EQ(picked(), "HO");
    EXPECT_THAT(announced, ElementsAre("HO"));
}

TEST_F(DragTest, ADragStartedAwayFromTheBlocksPicksTheFirstBlockEntered) {
    driver->input().Push(engine::InputEvent::MouseDown({5, 5}));  // top-left corner: nothing there
    Frame();
    // The gate counts as pressed although no block was hit. That is what lets the first block
    // entered afterwards begin a path.
    EXPECT_TRUE(gate->Pressed);
    MoveTo(BlockAt(0, 0));
    EXPECT_EQ(picked(), "H");
    EXPECT_THAT(Sounds(), ElementsAre("slide0"));
}

TEST_F(DragTest, BlockedGateAndFoundBlocksIgnoreTouches) {
    gate->disableGesture = true;
    // With the gate blocked even a press right on a free block picks nothing.
    Press(BlockAt(0, 0));
    EXPECT_TRUE(path().empty());
    Release();
    gate->disableGesture = false;
    Frame();

    // Spells CAT over its own blocks, which marks them as found for the rest of the test.
    Drag({BlockAt(1, 0), BlockAt(1, 1), BlockAt(1, 2)});
    ASSERT_TRUE(BlockAt(1, 0)->isRightWord);
    Advance(1);
    Press(BlockAt(1, 1));
    EXPECT_TRUE(path().empty());
    // A drag cannot pass through a found word either.
    Press(BlockAt(0, 0));
    // This cell lies directly below (0,0), so distance is no reason to refuse it; only its found
    // state is.
    MoveTo(BlockAt(1, 0));
    EXPECT_EQ(picked(), "H");
}

}  // namespace
}  // namespace board_test
