// A shuffle moves found words whole: their joints are rebuilt on the new
// cells and their marks follow the blocks.
#include <gtest/gtest.h>

#include "board/anim/BlockJoints.h"
#include "board/layout/LetterGraph.h"
#include "board/marks/GameLine.h"
#include "board/marks/JointRules.h"
#include "board/marks/LinesController.h"
#include "board/tools/ToolsFixture.h"
#include "platform/engine/World.h"
#include "state/progress/GameData.h"

namespace board_test {
namespace {

// A found word is carried through repeated shuffles while its joints and mark are checked against
// the live board. The fixture enters play, places three words and sets the coin balance; the test
// then drags word 2 and shuffles. ExpectJointsFitTheCells builds a fresh plan from
// LetterGraph::letterMap, so it is called only after Advance has given the blocks time to settle.
class ShuffleJointsTest : public ToolsFixture {
  protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        EnterPlay();
        PlaceThreeWords();
        data->SetCoinBalance(1000);
    }

    void ExpectJointsFitTheCells(int word) {
        for (WordBlocksLetter* block : WordBlocks(word)) {
            const JointRules::Plan plan = JointRules::ResetRectPlan(
                *block->myLetterVertex, true, LetterGraph::letterMap,
                WordBlocksLetterLayout::curHeight, WordBlocksLetterLayout::curWidth);
            const BlockJoints& joints = BlockJoints::Of(*block);
            EXPECT_EQ(joints.SuccedObjList.size(), plan.bridges.size());
            // A plan without an anchorType counts as zero anchors, so a leftover anchor from the
            // old cells fails here.
            EXPECT_EQ(joints.anchorList.size(), plan.anchorType ? plan.anchorType->size() : 0u);
            EXPECT_EQ(joints.SuccedObjList2.size(), plan.fillers.size());
            EXPECT_EQ(block->transform()->anchoredPosition(), block->curPos);
        }
    }
};

TEST_F(ShuffleJointsTest, FoundWordsKeepTheirJointsAndMarksThroughShuffles) {
    DragWord(2);
    Advance(1.5);
    ASSERT_EQ(lines->ShownLines().size(), 1u);
    GameLine* mark = lines->ShownLines().front();
    // Word 2 has five letters, so index 2 is its centre, where the mark is expected.
    WordBlocksLetter* middle = BlockOf(2, 2);
    int moves = 0;
    for (int round = 0; round < 3; ++round) {
        const engine::Vector3 before = middle->transform()->position();
        screens.Shuffle();
        Advance(1.5);
        ExpectJointsFitTheCells(2);
        EXPECT_EQ(mark->transform()->position(), middle->transform()->position()) << round;
        // One shuffle may put the middle letter back on the same spot, so movement is required
        // over the three rounds together.
        moves += before == middle->transform()->position() ? 0 : 1;
    }
    EXPECT_GT(moves, 0);
    for (WordBlocksLetter* block : WordBlocks(0)) {
        EXPECT_TRUE(BlockJoints::Of(*block).SuccedObjList.empty());
    }
}

}  // namespace
}  // namespace board_test
