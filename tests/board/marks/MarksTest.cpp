/*
 * Exercises the marks from creation to return, driving the lines controller directly or through
 * the pickup handler. A found or restored word takes its block from the board's stack, so a test
 * pushes the block first and then reports the word. Word-search marks instead get their place from
 * the grid's keys and placements. LoseLine gives marks back to a pool, from which later marks are
 * taken, so several tests compare object identity as well as looks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MarksFixture.h"
#include "board/marks/Direction.h"
#include "board/marks/GameLine.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "board/marks/PutWay.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "toolkit/pool/ObjectPoolSimple.h"
#include "toolkit/views/Style.h"

namespace marks_test {
namespace {

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Brings an angle into the range -179.5 to 180.5, so 270 reads as -90 and 359.999 as about -0.001.
// The half degree of slack keeps a half turn with a rounding error near 180 instead of letting it
// jump to -180.
float RotationZ(const GameLine* line) {
    float z = line->Rt->localEulerAngles().z;
    while (z > 180.5f)
        z -= 360;
    while (z < -179.5f)
        z += 360;
    return z;
}

class MarksTest : public MarksFixture {
  protected:
    // The board's found-word handler pushes the middle block; then the marks run.
    GameLine* FindWord(const std::string& word, engine::GameObject* middleBlock) {
        // The block has to be on the stack before the word is reported, since the mark is placed
        // during that call. The result is the newest mark, or null when none is shown.
        board->lineRectStack.push_back(middleBlock->id());
        picker->PickupNewLevelWord(word);
        return lines->ShownLines().empty() ? nullptr : lines->ShownLines().back();
    }
};

TEST_F(MarksTest, FoundWordMarkSitsOnTheMiddleBlockAndGrows) {
    engine::GameObject* block = MakeBlock({300, 500});
    WordBlocksLetterLayout::colorIndex = 3;

    GameLine* line = FindWord("PEAR", block);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(board->lineRectStack.empty());
    EXPECT_EQ(line->transform()->parent(), lines->LinesRoot);
    ExpectNear(line->Rt->position().xy(), block->transform()->position().xy());
    // Half the letter size of 184.
    ExpectNear(line->Rt->size(), {92, 92});
    // The board's handler ran first and gave the word slot 3.
    ASSERT_EQ(WordBlocksLetterLayout::FoundWordSlot(), 3);
    EXPECT_EQ(line->image->color, WordBlocksLetterLayout::GetLetterCorlorByIndex(3));
    EXPECT_NEAR(RotationZ(line), 0, 1e-3f);
    // No time has passed yet, so the mark still has scale 0. It grows to 1 within the 0.8 seconds
    // below, and the border shows only during the animation.
    EXPECT_EQ(line->Rt->localScale().x, 0);
    EXPECT_TRUE(line->Border->gameObject()->activeSelf());

    Advance(0.8);
    EXPECT_NEAR(line->Rt->localScale().x, 1, 1e-4f);
    EXPECT_FALSE(line->Border->gameObject()->activeSelf());
    EXPECT_FALSE(line->image->raycastTarget);
}

TEST_F(MarksTest, MarkFollowsItsBlockWhenTheBoardMoves) {
    engine::GameObject* block = MakeBlock({300, 500});
    GameLine* line = FindWord("PEAR", block);
    ASSERT_NE(line, nullptr);

    block->transform()->SetAnchoredPosition({700, 900});
    Frame();
    ExpectNear(line->Rt->position().xy(), block->transform()->position().xy());

    // The frame after the block is destroyed lets the mark drop its link; from then on it stays
    // where it was last placed and follows the empty id.
    world().Destroy(block);
    Frame();
    const engine::Vector3 last = line->Rt->position();
    Frame();
    EXPECT_EQ(line->Rt->position(), last);
    EXPECT_EQ(line->followed(), engine::ObjectId{});
}

// Nothing is pushed on the stack here, so the word still gets its mark but the mark follows no
// block.
TEST_F(MarksTest, FoundWordWithoutABlockToPlaceOnKeepsGoing) {
    picker->PickupNewLevelWord("PEAR");
    ASSERT_EQ(lines->ShownLines().size(), 1u);
    EXPECT_EQ(lines->ShownLines()[0]->followed(), engine::ObjectId{});
}

TEST_F(MarksTest, RestoredMarkTakesTheRememberedSlotAndIsTurned) {
    engine::GameObject* block = MakeBlock({300, 500});
    // Word index 1 is remembered with slot 7, and the restore below passes the same index 1, so
    // the mark must use colour 7 and not the next slot in turn.
    board->wordColorDic[1] = 7;
    board->lineRectStack.push_back(block->id());
    lines->CreatOnLoad("PLUM", 1);

    ASSERT_EQ(lines->ShownLines().size(), 1u);
    GameLine* line = lines->ShownLines()[0];
    EXPECT_EQ(line->image->color, WordBlocksLetterLayout::GetLetterCorlorByIndex(7));
    EXPECT_NEAR(std::abs(RotationZ(line)), 180, 1e-3f);
}

TEST_F(MarksTest, PlayViewGivesEveryMarkBackAndTheNextIsTakenLastInFirstOut) {
    GameLine* first = FindWord("PEAR", MakeBlock({100, 100}));
    GameLine* second = FindWord("PLUM", MakeBlock({400, 100}));
    ASSERT_NE(first, second);
    // The id is kept to recognise the object later: the next mark taken must be the second one
    // again, although both are free.
    const engine::ObjectId secondId = second->gameObject()->id();

    lines->LoseLine();
    EXPECT_TRUE(lines->ShownLines().empty());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(lines->GLinePoor()->FreeCount(), 2u);

    GameLine* again = lines->GetLine();
    EXPECT_EQ(again->gameObject()->id(), secondId);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->transform()->parent(), lines->LinesRoot);
    // A mark taken from the pool starts at full scale, whatever an earlier animation left on it.
    EXPECT_EQ(again->Rt->localScale(), engine::Vector3::one());
}

TEST_F(MarksTest, MarkGivenBackMidAnimationStopsAnimating) {
    GameLine* line = FindWord("PEAR", MakeBlock({100, 100}));
    Advance(0.1);
    // Makes sure the animation is really running at 0.1 seconds; otherwise the checks after
    // LoseLine would prove nothing.
    ASSERT_TRUE(engine::tw::IsTweening(line->gameObject()->id()));
    lines->LoseLine();
    EXPECT_FALSE(engine::tw::IsTweening(line->gameObject()->id()));
    EXPECT_FALSE(engine::tw::IsTweening(line->Border->gameObject()->id()));
    EXPECT_FALSE(line->Border->gameObject()->activeSelf());
    EXPECT_EQ(line->followed(), engine::ObjectId{});
}

TEST_F(MarksTest, MarksOfACompletedLevelStayOnScreen) {
    FindWord("PEAR", MakeBlock({100, 100}));
    // Every word of the level counts as matched, which is the state in which LoseLine leaves the
    // marks alone.
    words->levelWord = {"PEAR"};
    words->matchedLevelWord = {"PEAR"};
    lines->LoseLine();
    EXPECT_EQ(lines->ShownLines().size(), 1u);
}

// The play view clears the old marks before the board restores the saved
// ones: the scene wiring puts the lines' LoseLine before the board's restore.
TEST_F(MarksTest, RestoredMarksSurviveThePlayViewThatRestoresThem) {
    FindWord("PEAR", MakeBlock({100, 100}));
    engine::GameObject* block = MakeBlock({400, 100});
    screens.Wire();
    // Stands for the board's restore, which takes the Layout order, after LoseLine's.
    screens.onViewWillAppear.Add(
        [&] {
            board->lineRectStack.push_back(block->id());
            lines->CreatOnLoad("PLUM", 1);
        },
        ViewWillAppearOrder::Layout);
    screens.ViewWillAppear();
    // One mark proves the order: two would mean the old mark was not cleared, and none that the
    // clearing ran after the restore. The followed block then confirms which of the two marks is
    // left.
    ASSERT_EQ(lines->ShownLines().size(), 1u);
    EXPECT_EQ(lines->ShownLines()[0]->followed(), block->id());
}

TEST_F(MarksTest, HintMarkSitsLeftOfTheFirstKeyInTheEntrysColour) {
    MakeKey(0, 0, {500, 300});
    firstKey["PEAR"] = {0, 0};
    entryColor["PEAR"] = 5;
    UseWordSearchKeys(184);

    lines->Hint("PEAR");
    GameLine* line = lines->HintLineOf("PEAR");
    ASSERT_NE(line, nullptr);
    // A hint mark is 0.7 of the key size, 184 * 0.7 = 128.8, and its centre lies half of that,
    // 64.4, left of the key: x = 500 - 64.4 = 435.6.
    ExpectNear(line->Rt->size(), {128.8f, 128.8f});
    ExpectNear(line->Rt->anchoredPosition(), {500 - 64.4f, 300});
    EXPECT_EQ(line->image->color, GameLine::HintColor(5));
    EXPECT_EQ(hintedKeys, (std::vector<std::pair<std::string, int>>{{"PEAR", 5}}));
    EXPECT_EQ(*LinesController::FindWordColor("PEAR"), 5);
    EXPECT_NEAR(RotationZ(line), 0, 1e-3f);

    // The rotation is switched between the two hints, so the mark that is kept must also be turned
    // to the new state.
    LinesController::SetIsRotated(true);
    lines->Hint("PEAR");  // a second hint of the word keeps its one mark
    EXPECT_EQ(lines->HintLineOf("PEAR"), line);
    EXPECT_EQ(lines->ShownLines().size(), 1u);
    EXPECT_NEAR(std::abs(RotationZ(line)), 180, 1e-3f);
}

TEST_F(MarksTest, HintMarkColoursCarryWhiteLettersAndKeepDeepColours) {
    // Goes through the whole palette, because each colour is deepened or kept depending on its own
    // contrast with white.
    for (int index = 0; index < LineColor::kColorCount; ++index) {
        SCOPED_TRACE("colour " + std::to_string(index));
        const engine::Color word = LineColor::GetColorNoAlpha(index);
        const engine::Color mark = GameLine::HintColor(index);
        EXPECT_GE(style::ContrastRatio(engine::Color::white(), mark), GameLine::kHintContrast);
        EXPECT_FLOAT_EQ(mark.a, 1);
        // A colour deep enough already is the word's own.
        if (style::ContrastRatio(engine::Color::white(), word) >= GameLine::kHintContrast) {
            EXPECT_EQ(mark, word);
        }
    }
}

TEST_F(MarksTest, FoundWordReusesItsHintMark) {
    MakeKey(0, 0, {500, 300});
    firstKey["PEAR"] = {0, 0};
    entryColor["PEAR"] = 5;
    UseWordSearchKeys(184);
    lines->Hint("PEAR");
    GameLine* hint = lines->HintLineOf("PEAR");

    GameLine* found = FindWord("PEAR", MakeBlock({100, 100}));
    EXPECT_EQ(found, hint);
    // The mark stops being a hint once its word is found. The same object carries on, so the pool
    // still counts a single used entry.
    EXPECT_EQ(lines->HintLineOf("PEAR"), nullptr);
    EXPECT_EQ(lines->ShownLines().size(), 1u);
    EXPECT_EQ(lines->GLinePoor()->UsedCount(), 1u);
}

// Turning the board adds 180 degrees to the stroke but leaves its shift alone, as the two EAST
// rows show. South-west would be -135 unturned, and -135 + 180 gives the 45 of the last row.
// Shifts are fractions of a letter: for EAST, x = 420 - 0.35 * 184 = 355.6.
TEST_F(MarksTest, WordSearchStrokeFollowsThePlacement) {
    struct Case {
        int dir;
        bool rotated;
        float angle;
        engine::Vector2 shift;  // in letters
    };
    const float s = 184;
    const Case cases[] = {
        {Direction::EAST, false, 0, {-0.35f, 0}},
        {Direction::EAST, true, 180, {-0.35f, 0}},
        {Direction::NORTH_WEST, false, 135, {0.27f, -0.27f}},
        {Direction::SOUTH, false, -90, {0, 0.35f}},
        {Direction::SOUTH_WEST, true, 45, {0.27f, 0.27f}},
    };
    MakeKey(2, 3, {420, 660});
    UseWordSearchKeys(184);
    for (const Case& c : cases) {
        LinesController::SetIsRotated(c.rotated);
        GameLine* line = lines->GetLine();
        // Grid point (2, 3) is the key made above, so the stroke is placed from that key's
        // position.
        line->RevealInit("PEAR", PutWay("PEAR", 2, 3, c.dir, 0));
        EXPECT_NEAR(std::abs(RotationZ(line)), std::abs(c.angle), 1e-3f) << c.dir;
        // 180 and -180 are the same turn, so the sign is compared only for the other angles.
        if (std::abs(c.angle) != 180) {
            EXPECT_NEAR(RotationZ(line), c.angle, 1e-3f) << c.dir;
        }
        ExpectNear(line->Rt->anchoredPosition(), engine::Vector2{420, 660} + c.shift * s);
        ExpectNear(line->Rt->size(), {s * 0.5f, s * 0.5f});
    }
}

TEST_F(MarksTest, FoundStrokeKeepsItsColourAtTheNextLayout) {
    MakeKey(2, 3, {420, 660});
    UseWordSearchKeys(184);
    backWays["PEAR"] = PutWay("PEAR", 2, 3, Direction::EAST, 0);
    // Two of three words are matched, so the level is not complete and LoseLine below really gives
    // the mark back. PEAR stands last in the matched list and is therefore the word revealed.
    words->levelWord = {"PEAR", "PLUM", "FIG"};
    words->matchedLevelWord = {"PLUM", "PEAR"};
    LineColor::OnLevelInit();
    // Fixes the colour of the first reveal, which is then remembered for PEAR as index 6.
    LineColor::SetIndex(6);

    lines->RevealLastMatchedWord();
    ASSERT_EQ(lines->ShownLines().size(), 1u);
    const engine::Color first = lines->ShownLines()[0]->image->color;
    EXPECT_EQ(first, LineColor::ColorArray()[6]);
    EXPECT_EQ(*LinesController::FindWordColor("PEAR"), 6);

    lines->LoseLine();
    // The second reveal must use the remembered colour, even if the current index has moved on
    // since the first.
    lines->RevealLastMatchedWord();
    ASSERT_EQ(lines->ShownLines().size(), 1u);
    EXPECT_EQ(lines->ShownLines()[0]->image->color, first);
}

TEST_F(MarksTest, FlyAwayEndsOnItsTargetWithAFlash) {
    GameLine* line = lines->GetLine();
    line->Rt->SetAnchoredPosition({0, 0});
    bool last = false;
    int raised = 0;
    lines->OnLineMoveOver.Add([&](bool isLast) {
        last = isLast;
        ++raised;
    });
    // The second argument comes back through OnLineMoveOver as the last-line flag. Three seconds
    // cover both the flight and the flash, after which the image and the light are hidden.
    line->CompleteAnim({0, 0, 0}, true);
    Advance(3);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(last);
    EXPECT_FALSE(line->image->gameObject()->activeSelf());
    EXPECT_FALSE(line->Light->gameObject()->activeSelf());
}

TEST(GameLineSizeTest, SizeAndShiftFollowTheLetterSize) {
    // With letters of 100 the factors can be read off directly: size 0.5 gives 50, a straight
    // shift 0.35 gives 35 and a diagonal one 0.27 per axis gives 27. The shift points against the
    // direction of the word, and an unknown direction gives none.
    WordBlocksLetterLayout::letterSize = 100;
    ExpectNear(GameLine::CalcSize("ANY", Direction::NORTH), {50, 50});
    ExpectNear(GameLine::LenOffset(Direction::NORTH), {0, -35});
    ExpectNear(GameLine::LenOffset(Direction::NORTH_EAST), {-27, -27});
    ExpectNear(GameLine::LenOffset(Direction::INVALID), {0, 0});
    ExpectNear(GameLine::LenOffset(42), {0, 0});
    // The letter size is static, so it is put back for the tests that run after this one.
    WordBlocksLetterLayout::letterSize = WordBlocksLetterLayout::kReferenceLetterSize;
}

}  // namespace
}  // namespace marks_test
