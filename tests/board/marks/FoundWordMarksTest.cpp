// The found-word marks on a real board: dragged words, shuffles and a board
// restored when the play view appears again.
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/marks/GameLine.h"
#include "board/marks/LinesController.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "toolkit/pool/ObjectPoolSimple.h"

namespace board_test {
namespace {

class FoundWordMarksTest : public BoardFixture {
  protected:
    // The base fixture goes first because the canvas searched for below belongs to the scene it
    // sets up. The mark template is registered before the controller is added, so marks can be
    // made as soon as the controller runs.
    void SetUp() override {
        BoardFixture::SetUp();
        GameLine::RegisterTemplate();
        engine::GameObject* canvas = world().Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::GameObject* root = world().CreateUIObject("Lines", canvas->transform());
        root->transform()->Stretch();
        lines = root->AddComponent<LinesController>();
    }

    // Compares world positions, since a mark and its block hang under different parents. Only x
    // and y count; depth is left out.
    void ExpectOn(const GameLine* line, const WordBlocksLetter* block) {
        const engine::Vector3 at = block->transform()->position();
        EXPECT_NEAR(line->Rt->position().x, at.x, 1e-3f);
        EXPECT_NEAR(line->Rt->position().y, at.y, 1e-3f);
    }

    LinesController* lines = nullptr;
};

TEST_F(FoundWordMarksTest, DraggedWordGetsAMarkOnItsMiddleBlock) {
    UseLevels({"BEAR;WOLF;HORSE---Animals"});
    EnterPlay();
    DragWord(2);
    Advance(0.5);

    const std::vector<GameLine*> shown = lines->ShownLines();
    ASSERT_EQ(shown.size(), 1u);
    // HORSE has five letters, so its middle block is letter 2, counted from zero.
    ExpectOn(shown[0], BlockOf(2, 2));
    // HORSE is word 2 of the level but the first one found, and its colour is index 0: the colour
    // does not come from the word's place in the level.
    EXPECT_EQ(shown[0]->image->color, WordBlocksLetterLayout::GetLetterCorlorByIndex(0));
    EXPECT_NEAR(shown[0]->Rt->localScale().x, 1, 1e-4f);
    EXPECT_TRUE(board->lineRectStack.empty());
}

TEST_F(FoundWordMarksTest, MarksFollowTheirBlocksThroughAShuffle) {
    UseLevels({"BEAR;WOLF;HORSE---Animals"});
    EnterPlay();
    DragWord(0);
    DragWord(1);
    Advance(0.5);
    ASSERT_EQ(lines->ShownLines().size(), 2u);

    const engine::Vector3 before0 = BlockOf(0, 2)->transform()->position();
    const engine::Vector3 before1 = BlockOf(1, 2)->transform()->position();
    board->Shuffle();
    Advance(1.0);
    // Guards the checks below: if both blocks had stayed put, marks that follow nothing would pass
    // as well.
    ASSERT_FALSE(BlockOf(0, 2)->transform()->position() == before0 &&
                 BlockOf(1, 2)->transform()->position() == before1)
        << "the shuffle moved neither middle block";
    // Marks are listed in the order the words were found, so entry 0 belongs to BEAR and entry 1
    // to WOLF.
    const std::vector<GameLine*> shown = lines->ShownLines();
    ExpectOn(shown[0], BlockOf(0, 2));
    ExpectOn(shown[1], BlockOf(1, 2));
}

TEST_F(FoundWordMarksTest, PlayViewAgainRestoresOneMarkPerFoundWord) {
    UseLevels({"BEAR;WOLF;HORSE---Animals"});
    EnterPlay();
    DragWord(1);
    Advance(0.5);

    EnterPlay();
    Advance(0.5);
    const std::vector<GameLine*> shown = lines->ShownLines();
    ASSERT_EQ(shown.size(), 1u);
    ExpectOn(shown[0], BlockOf(1, 2));
    EXPECT_EQ(shown[0]->image->color, WordBlocksLetterLayout::GetWordLoadCorlor(1));
    // One used pool entry shows that the mark of the first visit was given back and not left
    // behind under the restored one.
    EXPECT_EQ(lines->GLinePoor()->UsedCount(), 1u);
}

}  // namespace
}  // namespace board_test
