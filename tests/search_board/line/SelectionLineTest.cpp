/*
 * Tests how a drag over the letter keys becomes a straight line, a picked text and finally a found
 * word. The snapping cases call TargetPointModel directly and need no scene. The drawing tests run
 * on SearchFixture's full board: scripted drags move GUILinePath, the picker collects the letters
 * under the line, and the release leads to the verdict, which the tests read from the matched
 * words, the strokes, the list entries and the sounds. Effects that wait for flying letters are
 * checked only after time has been advanced.
 */
#include "search_board/line/GUILinePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/marks/Direction.h"
#include "board/marks/GameLine.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/ui/LineRenderer.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/line/TargetPointModel.h"
#include "search_board/list/GamePuzzleWord.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/support/SearchFixture.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"

namespace search_test {
namespace {

// --- snapping ---------------------------------------------------------------------------

struct SnapCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest demands.
    const char* name;
    // Cells as (x, y), with y growing downwards: north of {2, 2} is {2, 0}. `end` is where the
    // pointer should snap to.
    Point start, pointer, end;
    int dir;
};

// Needs no set-up, as the functions under test work on points alone.
class SnappingTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnappingTest, SnapsThePointerOntoTheEightLines) {
    const SnapCase& c = GetParam();
    const Point end = TargetPointModel::GetTargetPoint(c.start, c.pointer);
    EXPECT_EQ(end, c.end) << end.ToString();
    // The direction is taken from the snapped end, not from the raw pointer.
    EXPECT_EQ(Direction::getDirection(c.start, end), c.dir);
}

// In these cases the longer of the two distances sets the line's length. From {1, 1} to {3, 4} the
// distances are 2 and 3, so the diagonal runs 3 cells to {4, 4}; from {1, 1} to {4, 2} they are 3
// and 1, which is flat enough for a straight line to {4, 1}.
INSTANTIATE_TEST_SUITE_P(
    EightDirections, SnappingTest,
    ::testing::Values(
        SnapCase{"EastFromSlightlyBelow", {1, 1}, {4, 2}, {4, 1}, Direction::EAST},
        SnapCase{"SouthEastWhenSteep", {1, 1}, {3, 4}, {4, 4}, Direction::SOUTH_EAST},
        SnapCase{"NorthStraightUp", {2, 2}, {2, 0}, {2, 0}, Direction::NORTH},
        SnapCase{"SouthStraightDown", {2, 0}, {2, 3}, {2, 3}, Direction::SOUTH},
        SnapCase{"WestFromSlightlyAbove", {4, 2}, {1, 1}, {1, 2}, Direction::WEST},
        SnapCase{"NorthEastExact", {0, 3}, {3, 0}, {3, 0}, Direction::NORTH_EAST},
        SnapCase{"NorthWestExact", {3, 3}, {0, 0}, {0, 0}, Direction::NORTH_WEST},
        SnapCase{"SouthWestWhenSteep", {4, 0}, {2, 3}, {1, 3}, Direction::SOUTH_WEST},
        SnapCase{"SouthWestWhenFlat", {4, 0}, {1, 2}, {1, 3}, Direction::SOUTH_WEST},
        SnapCase{"EastFromTheCorner", {0, 0}, {3, 1}, {3, 0}, Direction::EAST},
        SnapCase{"StartItselfIsInvalid", {2, 2}, {2, 2}, {2, 2}, Direction::INVALID},
        SnapCase{"OutsideTheGridStaysOnTheLine", {0, 0}, {-1, 5}, {0, 5}, Direction::SOUTH}),
    [](const ::testing::TestParamInfo<SnapCase>& param) { return param.param.name; });

// --- drawing ------------------------------------------------------------------------------

class SelectionLineTest : public SearchFixture {
  protected:
    // The base set-up has to run first, because UseLevels writes to the services it creates. Level
    // 2, the animals, is the one in play.
    void SetUp() override {
        SearchFixture::SetUp();
        UseLevels({"CAT;DOG---Pets", "BEAR;WOLF;HORSE---Animals", "ABCDEFGHIJ;KLMN;OPQR---Long"},
                  2);
        EnterPlay();
    }
    GUILinePath* line() const { return GUILinePath::Instance(); }
    size_t Count(const std::string& name) const {
        // Sounds() returns a new vector on each call, so one copy is kept for begin and end to
        // belong to the same vector.
        const std::vector<std::string> played = Sounds();
        return static_cast<size_t>(std::count(played.begin(), played.end(), name));
    }
};

TEST_F(SelectionLineTest, ADrawnLevelWordIsFoundThroughTheVerdict) {
    ClearSounds();
    DrawWord("WOLF");
    // The word counts as found on release, before any time passes; only its list entry waits for
    // the letters.
    EXPECT_EQ(words->matchedLevelWord, (std::vector<std::string>{"WOLF"}));
    EXPECT_EQ(Count("game_word_right"), 1u);
    EXPECT_TRUE(picker->pickupedWords.empty());
    EXPECT_FALSE(line()->lineShown());
    // The stroke over its keys, and the entry grey once the letters landed.
    ASSERT_EQ(lines->ShownLines().size(), 1u);
    // Long enough for the letters to reach the list, which is when the entry turns grey.
    Advance(1.2);
    GamePuzzleWord* entry = parts.list->EntryOf("WOLF");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isReveal);
    EXPECT_FALSE(parts.list->isFlying);
}

TEST_F(SelectionLineTest, TheStrokeSitsOnTheFirstKeyAlongTheWord) {
    DrawWord("HORSE");
    // The grid is laid out by the game, so the expected place and direction are read from the
    // layout and not written into the test.
    const PutWay* way = LetterLayout::Of(world()).BackWays.Find("HORSE");
    ASSERT_NE(way, nullptr);
    GameLine* stroke = lines->ShownLines().front();
    const engine::Vector2 first = Key(way->x, way->y)->transform()->anchoredPosition();
    const engine::Vector2 at = stroke->Rt->anchoredPosition();
    // The stroke is not centred on the first key but shifted by an offset that depends on its
    // direction.
    const engine::Vector2 expected = first + GameLine::LenOffset(way->dir);
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    const float turn = stroke->Rt->localEulerAngles().z -
                       static_cast<float>(Direction::GetDirAngle(way->dir, false));
    // Angles a full turn apart are the same: 315 against -45 differs by 360, and the remainder
    // brings that to 0.
    EXPECT_NEAR(std::remainder(turn, 360.0f), 0, 1e-3f);
}

TEST_F(SelectionLineTest, AWordDrawnBackwardsOrAgainIsNotANewWord) {
    std::vector<WordGestureReceiver*> keys = KeysOf("BEAR");
    // Dragging from the last key to the first picks RAEB, which is no word of the level.
    std::reverse(keys.begin(), keys.end());
    ClearSounds();
    Draw(keys);
    EXPECT_TRUE(words->matchedLevelWord.empty());
    EXPECT_EQ(Count("game_word_wrong"), 1u);
    DrawWord("BEAR");
    // Lets the first find play out before the sounds are cleared, so that the count below covers
    // the repeated drag alone.
    Advance(1.2);
    ClearSounds();
    DrawWord("BEAR");
    EXPECT_EQ(Count("game_word_already"), 1u);
    EXPECT_EQ(words->matchedLevelWord.size(), 1u);
}

TEST_F(SelectionLineTest, ThePointerOffTheLineSnapsTheEndAndThePickFollowsTheLine) {
    const std::vector<WordGestureReceiver*> keys = KeysOf("WOLF");
    const Point start = keys.front()->point;
    driver->Press(keys.front()->transform());
    EXPECT_TRUE(line()->lineShown());
    EXPECT_EQ(picker->pickupedWords.size(), 1u);
    // The pointer jumps from the first key to the last without touching the two between. All four
    // letters are still picked, because the pick follows the line's cells and not the pointer's
    // path.
    driver->MoveTo(keys.back()->transform());
    EXPECT_EQ(GUILinePath::StartPoint, start);
    EXPECT_EQ(GUILinePath::EndPoint, keys.back()->point);
    EXPECT_EQ(picker->PickedText(), "WOLF");
    // Back onto the start key: the line collapses to one key.
    driver->MoveTo(keys.front()->transform());
    // Start and end are the same cell now, and that has no direction.
    EXPECT_EQ(GUILinePath::Dir, Direction::INVALID);
    EXPECT_EQ(picker->pickupedWords.size(), 1u);
    // A release on a single letter clears the pick and finds no word.
    driver->Release();
    EXPECT_TRUE(picker->pickupedWords.empty());
    EXPECT_TRUE(words->matchedLevelWord.empty());
}

TEST_F(SelectionLineTest, LongLinesPlayTheLastSlideSound) {
    // Replaces the levels from SetUp and plays the third, whose first word has ten letters;
    // EnterPlay then lays out its grid.
    UseLevels({"CAT;DOG---Pets", "BEAR;WOLF;HORSE---Animals", "ABCDEFGHIJ;KLMN;OPQR---Long"}, 3);
    EnterPlay();
    ClearSounds();
    DrawWord("ABCDEFGHIJ");
    EXPECT_EQ(words->matchedLevelWord, (std::vector<std::string>{"ABCDEFGHIJ"}));
    // The slide sounds go up to number 7 and repeat from there, so a ten-letter line must not ask
    // for slide8 or slide10.
    EXPECT_GT(Count("slide7"), 0u);
    for (const std::string& played : Sounds()) {
        EXPECT_NE(played, "slide8");
        EXPECT_NE(played, "slide10");
    }
}

TEST_F(SelectionLineTest, TheLineWidthFollowsTheKeySizeAndTheScreenShape) {
    LetterLayout& layout = LetterLayout::Of(world());
    layout._KeySize = 132;
    // The key size was written straight into the layout, so the line has to be told to measure
    // again.
    line()->SetLineSize();
    EXPECT_FLOAT_EQ(line()->widthMultiplier(), 0.528f);
    EXPECT_FLOAT_EQ(line()->Line->startWidth, line()->baseWidth * 0.528f);
}

TEST_F(SelectionLineTest, FindingEveryWordCompletesTheLevelOnce) {
    for (const char* word : {"BEAR", "WOLF", "HORSE"}) {
        // Shorter than the letters' flight, so after the third word the level is complete by its
        // words while the completion event is still to come.
        DrawWord(word);
        Advance(0.2);
    }
    EXPECT_TRUE(words->levelCompleted());
    EXPECT_EQ(completedLevels, 0);  // the last letters are still flying
    Advance(1.5);
    // Exactly one event, although three words were found and their flights overlap.
    EXPECT_EQ(completedLevels, 1);
    // Keys refuse touch once the level is complete.
    EXPECT_TRUE(KeysOf("BEAR").front()->disableGesture());
}

}  // namespace
}  // namespace search_test
