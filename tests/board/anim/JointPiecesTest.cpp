// Joint pieces on found words and the block animations that place them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/anim/Anchor.h"
#include "board/anim/BlockAnimations.h"
#include "board/anim/BlockJoints.h"
#include "board/anim/JointPieces.h"
#include "board/anim/SucceedObj.h"
#include "board/anim/SucceedObj2.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "toolkit/pool/ObjectPoolSimple.h"

namespace board_test {
namespace {

using testing::ElementsAre;

// Places three words of known shape, marks them found and checks the pieces that join their
// blocks: bridges across the sides, corner pieces at turns and fillers inside a square. ResetRect
// takes the pieces from the board's pools, BlockJoints lists those a block holds, and ClearAnchor
// gives them back. Other tests take a single piece from its pool to check its size, colour and
// shadows, or let time run to follow the pop, shake, shuffle and shadow fade.
class JointPiecesTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        BlockAnimations::Install(world());
        // CAT turns at A: C (0,0), A (1,0), T (1,1); BOX straight along row 2;
        // PEAS is a two-by-two square on the right.
        UseLevels({"CAT;BOX;PEAS---Joints"});
        EnterPlay();
        PlaceWords(
            3, 5,
            {{{0, 0}, {1, 0}, {1, 1}}, {{2, 0}, {2, 1}, {2, 2}}, {{0, 3}, {0, 4}, {1, 4}, {1, 3}}});
    }

    // Works in two passes so that all flags are set before the first ResetRect. In a single pass
    // the first block would be laid out while the rest of its word still counted as not found.
    void FindWord(int word) {
        for (WordBlocksLetter* block : WordBlocks(word))
            block->isRightWord = true;
        for (WordBlocksLetter* block : WordBlocks(word))
            block->ResetRect(false);
    }

    static BlockJoints& Joints(WordBlocksLetter* block) { return BlockJoints::Of(*block); }
    // Returns the sucType of each bridge, which is not the side number: it is 1 for a bridge above
    // or below the block and 0 for one to the left or right.
    static std::vector<int> BridgeSides(WordBlocksLetter* block) {
        std::vector<int> sides;
        for (SucceedObj* bridge : Joints(block).SuccedObjList)
            sides.push_back(bridge->sucType);
        return sides;
    }
};

// The offsets show the numbering of the sides: 1 is up, 2 down, 3 left and 4 right. A bridge is
// centred on the block's edge, at 130 / 2 = 65 from the middle. At a letter size of 65 all
// measures halve, so 122 by 32.1 becomes 61 by 16.05, at 32.5.
TEST_F(JointPiecesTest, BridgeSizesAndPlacesScaleWithTheBlockSize) {
    const struct {
        float letterSize;
        int side;
        engine::Vector2 size;
        engine::Vector2 position;
    } rows[] = {
        {130, 1, {122, 32.1f}, {0, 65}},   {130, 4, {32.1f, 122}, {65, 0}},
        {130, 2, {122, 32.1f}, {0, -65}},  {130, 3, {32.1f, 122}, {-65, 0}},
        {65, 1, {61, 16.05f}, {0, 32.5f}}, {65, 4, {16.05f, 61}, {32.5f, 0}},
    };
    for (const auto& row : rows) {
        WordBlocksLetterLayout::letterSize = row.letterSize;
        SucceedObj* bridge = JointPieces::GetSucceedObject(*board);
        ASSERT_NE(bridge, nullptr);
        bridge->SetSucceedObjState(row.side, engine::Color::white(), false, {row.side});
        EXPECT_NEAR(bridge->SucceedRect->sizeDelta().x, row.size.x, 1e-3);
        EXPECT_NEAR(bridge->SucceedRect->sizeDelta().y, row.size.y, 1e-3);
        EXPECT_NEAR(bridge->SucceedRect->anchoredPosition().x, row.position.x, 1e-3);
        EXPECT_NEAR(bridge->SucceedRect->anchoredPosition().y, row.position.y, 1e-3);
        EXPECT_EQ(bridge->sucType, row.side <= 2 ? 1 : 0);
        // A later row may be handed this same bridge, so placing it must set size and position
        // completely and keep nothing from the row before.
        JointPieces::ReturnSucceedObj(*board, bridge);
    }
}

// The instant bridge takes the colour as given, with its alpha of 0.5. The fading one starts at
// alpha 0 and ends at 1, whatever alpha the colour had.
TEST_F(JointPiecesTest, AFadeEndsOpaqueWhileAnInstantBridgeKeepsTheColoursAlpha) {
    const engine::Color half{0.2f, 0.4f, 0.6f, 0.5f};
    SucceedObj* instant = JointPieces::GetSucceedObject(*board);
    SucceedObj* faded = JointPieces::GetSucceedObject(*board);
    instant->SetSucceedObjState(1, half, false, {1});
    faded->SetSucceedObjState(1, half, true, {1});
    EXPECT_EQ(instant->SucceedImage->color, half);
    EXPECT_FLOAT_EQ(faded->SucceedImage->color.a, 0);
    Advance(0.9);
    EXPECT_FLOAT_EQ(faded->SucceedImage->color.a, 1);
    EXPECT_EQ(instant->SucceedImage->color, half);
}

TEST_F(JointPiecesTest, ACornerPieceTakenTwiceFromItsPoolLandsInTheSamePlace) {
    Anchor* first = JointPieces::GetAnchor(*board);
    first->SetAnchorState(1, engine::Color::white(), 4, false);
    const engine::Vector2 at = first->anchorRect->anchoredPosition();
    // The corner lies up and to the left: 126 - 14.13 = 111.87 to the left and 126 - 14.77 =
    // 111.23 up.
    EXPECT_NEAR(at.x, -(126 - 14.13f), 1e-3);
    EXPECT_NEAR(at.y, 126 - 14.77f, 1e-3);
    JointPieces::ReturnAnchor(*board, first);
    Anchor* second = JointPieces::GetAnchor(*board);
    // The pool returns the very same object, which has already been moved once. A placement that
    // added to the old position instead of setting it could end up somewhere else here.
    EXPECT_EQ(second, first);
    second->SetAnchorState(1, engine::Color::white(), 4, false);
    EXPECT_EQ(second->anchorRect->anchoredPosition(), at);
}

TEST_F(JointPiecesTest, FoundWordsGetBridgesCornersAndFillersByTheirShape) {
    FindWord(0);
    FindWord(1);
    FindWord(2);
    // CAT: one bridge at each end, the turn at A has an empty diagonal (0,1).
    EXPECT_EQ(Joints(BlockOf(0, 0)).SuccedObjList.size(), 1u);
    EXPECT_EQ(Joints(BlockOf(0, 2)).SuccedObjList.size(), 1u);
    WordBlocksLetter* turn = BlockOf(0, 1);
    // A sits below C and to the left of T, so it bridges up and right, and the corner piece
    // belongs to that inner angle.
    EXPECT_EQ(Joints(turn).SuccedObjList.size(), 2u);
    EXPECT_THAT(Joints(turn).anchorType, ElementsAre(2));
    EXPECT_EQ(Joints(turn).anchorList.size(), 1u);
    EXPECT_TRUE(turn->isAnchor);
    // The turning block ends up last among its siblings and gets sorting order 0, while the
    // straight middle block of BOX below has 6.
    EXPECT_EQ(turn->transform()->parent()->children().back(), turn->transform());
    EXPECT_EQ(Joints(turn).highlightSortingOrder, 0);
    // BOX: the middle block bridges left and right and has no corner.
    EXPECT_THAT(BridgeSides(BlockOf(1, 1)), ElementsAre(0, 0));
    EXPECT_TRUE(Joints(BlockOf(1, 1)).anchorList.empty());
    EXPECT_EQ(Joints(BlockOf(1, 1)).highlightSortingOrder, 6);
    // PEAS: a square, one filler per block and no corner pieces.
    for (WordBlocksLetter* block : WordBlocks(2)) {
        // In the square, the diagonal neighbour at each turn belongs to the word itself. There is
        // no empty inner angle as in CAT, so a filler takes the place of the corner piece.
        EXPECT_EQ(Joints(block).SuccedObjList2.size(), 1u);
        EXPECT_TRUE(Joints(block).anchorList.empty());
    }
}

// Counting the call in FindWord, the turn is laid out three times. Each ResetRect has to give back
// the pieces of the one before, or they would pile up on the block and be missing from the pool.
TEST_F(JointPiecesTest, ResetRectTwiceLeavesOneSetOfPiecesAndClearGivesThemBack) {
    FindWord(0);
    WordBlocksLetter* turn = BlockOf(0, 1);
    turn->ResetRect(true);
    turn->ResetRect(false);
    EXPECT_EQ(Joints(turn).SuccedObjList.size(), 2u);
    EXPECT_EQ(Joints(turn).anchorList.size(), 1u);
    int pieces = 0;
    for (engine::Transform* child : turn->transform()->children()) {
        // Counts only what is switched on, as pieces lying unused may remain as inactive children.
        // Two bridges and one corner piece make three.
        if (child->gameObject()->activeSelf() && (child->gameObject()->GetComponent<SucceedObj>() ||
                                                  child->gameObject()->GetComponent<Anchor>())) {
            ++pieces;
        }
    }
    EXPECT_EQ(pieces, 3);
    turn->ClearAnchor();
    EXPECT_TRUE(Joints(turn).SuccedObjList.empty());
    EXPECT_EQ(board->SucceedObjectPool->UsedCount(), 2u);  // the two end blocks' bridges
}

TEST_F(JointPiecesTest, ADraggedWordPopsAndItsShadowsComeBack) {
    DragWord(1);
    WordBlocksLetter* block = BlockOf(1, 1);
    Frame();
    Frame();
    // Two frames after the drag the bridges are already there, but the block's shadow is blanked
    // for the length of the pop.
    EXPECT_EQ(block->shadowBG->color, WordBlocksLetterLayout::emptyColor);
    EXPECT_EQ(Joints(block).SuccedObjList.size(), 2u);
    // Looks into the middle of the pop, where the block is larger than normal. One second after
    // the start it must be back at a scale of exactly 1, with its shadow restored.
    Advance(0.3);
    EXPECT_GT(block->transform()->localScale().x, 1.0f);
    Advance(0.7);
    EXPECT_FLOAT_EQ(block->transform()->localScale().x, 1.0f);
    EXPECT_EQ(block->shadowBG->color, SucceedObj::kShadowColor);
}

TEST_F(JointPiecesTest, ShakeNeverOverlapsAShakeOrAShuffleMove) {
    WordBlocksLetter* block = BlockOf(1, 0);
    const engine::Vector2 home = block->transform()->anchoredPosition();
    block->ShakeAnim();
    EXPECT_TRUE(block->isShakeAnimPlay);
    Advance(0.9);
    EXPECT_FALSE(block->isShakeAnimPlay);
    // The comparison is exact: a shake must not leave even a small offset, which would add up over
    // many shakes.
    EXPECT_EQ(block->transform()->anchoredPosition(), home);

    block->curPos = home + engine::Vector2{130, 0};
    block->ShuffleAnim();
    // A shake asked for during a shuffle move is dropped, not put off until later. The flag stays
    // false, and the block lands exactly on curPos, 130 to the right of its old place.
    block->ShakeAnim();
    EXPECT_FALSE(block->isShakeAnimPlay);
    Advance(0.6);
    EXPECT_EQ(block->transform()->anchoredPosition(), block->curPos);
}

TEST_F(JointPiecesTest, ARestoredBoardFadesTheBridgeShadowsInHalfASecondLater) {
    FindWord(1);
    WordBlocksLetter* block = BlockOf(1, 1);
    std::vector<SucceedObj*> bridges = Joints(block).SuccedObjList;
    // Blanked by hand, so the colour seen at the end can only come from the call below.
    for (SucceedObj* bridge : bridges)
        bridge->DownShadow->color = WordBlocksLetterLayout::emptyColor;
    block->OnSuccessAnimOver2();
    // Still inside the half-second delay, so the shadows must not have begun to show. The next 0.3
    // seconds bring the total to 0.75, which is enough for the fade to finish.
    Advance(0.45);
    for (SucceedObj* bridge : bridges)
        EXPECT_FLOAT_EQ(bridge->DownShadow->color.a, 0);
    Advance(0.3);
    for (SucceedObj* bridge : bridges)
        EXPECT_EQ(bridge->DownShadow->color, SucceedObj::kShadowColor);
}

// The first column is the bridge's own side, the second lists the sides on which its block has
// bridges. ShadowType is either the side itself or -1, depending on the other side: up with right
// gives 1, but up with left gives -1; down with left gives 2, but down with right gives -1.
TEST_F(JointPiecesTest, TheShadowTablesOfABridge) {
    SucceedObj* bridge = JointPieces::GetSucceedObject(*board);
    // Distinct names let the checks below tell by path which picture was chosen. The plain pair is
    // indexed by sucType, so "updown" at [1] serves sides 1 and 2.
    bridge->SucceedImageSprite = {"side", "updown"};
    bridge->SpecialImageSprite = {"special0", "special1", "", "special3", "special4"};
    const struct {
        int side;
        std::vector<int> sides;
        int shadowType;
        bool up, down;
    } rows[] = {
        {1, {1, 3}, -1, false, false}, {1, {1, 4}, 1, false, false}, {2, {2, 3}, 2, false, true},
        {2, {2, 4}, -1, false, false}, {3, {3, 2}, 3, true, false},  {4, {4, 1}, 4, false, true},
    };
    for (const auto& row : rows) {
        // One bridge serves all rows, so the shadows and type of the row before must be cleared
        // first.
        bridge->Revert();
        bridge->SetSucceedObjState(row.side, engine::Color::white(), false, row.sides);
        EXPECT_EQ(bridge->ShadowType, row.shadowType) << row.side;
        EXPECT_EQ(bridge->UpShadow->gameObject()->activeSelf(), row.up) << row.side;
        EXPECT_EQ(bridge->DownShadow->gameObject()->activeSelf(), row.down) << row.side;
    }
    // A corner below-right hides the down shadow of a down or right bridge.
    bridge->ResetShadow(4);
    EXPECT_FALSE(bridge->DownShadow->gameObject()->activeSelf());
    // The neighbour pass: a second special image on the same bridge takes [4].
    bridge->Revert();
    bridge->SetSucceedObjState(1, engine::Color::white(), false, {1});
    // The same call gives a different result the second time, [1] and then [4], because the bridge
    // remembers that it already wears a special image. Calling it once too often for a neighbour
    // therefore changes the picture.
    bridge->ResetShadowByOther(4, 2);
    EXPECT_EQ(bridge->SucceedImage->spritePath(), bridge->SpecialImageSprite[1]);
    bridge->ResetShadowByOther(4, 2);
    EXPECT_EQ(bridge->SucceedImage->spritePath(), bridge->SpecialImageSprite[4]);
    // The end of the animation takes the special image away again and returns to the plain one for
    // sucType 1.
    bridge->OnSuccessAnimOver();
    EXPECT_EQ(bridge->SucceedImage->spritePath(), bridge->SucceedImageSprite[1]);
}

}  // namespace
}  // namespace board_test
