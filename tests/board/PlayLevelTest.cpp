// Plays whole levels by dragging their words through real hit-testing.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace board_test {
namespace {

// Finishes levels word by word and checks what the rest of the game sees of it: the completion
// events, the order of the next level and the saved board. A level runs as EnterPlay, one DragWord
// for each word, then time for the completion to run. The tests that go on to further levels also
// leave the screen, call GoToNextLevel and reopen the gesture gate before the next EnterPlay.
class PlayLevelTest : public BoardFixture {};

TEST_F(PlayLevelTest, DraggingEveryWordCompletesTheLevelOnce) {
    int completeScreens = 0;
    gameController->onCompleteSceneDue.Add([&] { ++completeScreens; });
    int completed = 0;
    hub->onLevelCompleted.Add([&] { ++completed; });
    UseLevels({"BEAR;WOLF;HORSE---Animals", "CAKE;PIE;JAM---Sweet"});
    EnterPlay();
    ASSERT_EQ(board->wordLayoutDic.Count(), 3u);

    for (int word = 0; word < 3; ++word) {
        DragWord(word);
        Advance(0.1);
    }
    EXPECT_EQ(words->matchedLevelWord.size(), 3u);
    // The counts are read only after this wait and must be exactly one, so a second raise within
    // the 1.5 seconds fails the test as well.
    Advance(1.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completeScreens, 1);
    // Completing the level of order 1 already moves the progress to 2; GoToNextLevel has not been
    // called.
    EXPECT_EQ(data->LastPlayingLevelOrder(), 2);
    EXPECT_TRUE(gate->disableGesture);
    EXPECT_FALSE(store().HasKey(GameData::WordBlockLevelLayoutKey));
}

TEST_F(PlayLevelTest, PlaysFromLevelToLevel) {
    int completed = 0;
    hub->onLevelCompleted.Add([&] { ++completed; });
    UseLevels({"BEAR;WOLF;HORSE---Animals", "CAKE;PIE;JAM---Sweet", "SON;TWIN;BABY---Family"});
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EnterPlay();
        ASSERT_EQ(holder->currentLevel()->order, level);
        ASSERT_EQ(board->wordLayoutDic.Count(), 3u);
        for (int word = 0; word < 3; ++word) {
            // Asked before each of the three drags, so the level must stay open until the last
            // word is found.
            EXPECT_FALSE(words->levelCompleted());
            DragWord(word);
        }
        Advance(1.5);
        // The counter runs on through the levels: it must be 2 after the second one.
        EXPECT_EQ(completed, level);
        screens.ViewWillDisappear();
        holder->GoToNextLevel();
        gate->disableGesture = false;  // the play screen enables the gate again
    }
}

TEST_F(PlayLevelTest, PlaysTheFirstShippedLevels) {
    ASSERT_GE(levels->LevelCount(), 8);
    Frame();
    holder->RestorePlayingLevel();
    int completed = 0;
    hub->onLevelCompleted.Add([&] { ++completed; });
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        EnterPlay();
        ASSERT_EQ(holder->currentLevel()->order, level);
        // Shipped levels need not have three words, so the count comes from the level itself.
        const int count = static_cast<int>(holder->currentLevel()->puzzleItems.size());
        ASSERT_EQ(static_cast<int>(board->wordLayoutDic.Count()), count);
        for (int word = 0; word < count; ++word)
            DragWord(word);
        Advance(1.5);
        EXPECT_EQ(completed, level);
        screens.ViewWillDisappear();
        holder->GoToNextLevel();
        gate->disableGesture = false;
    }
    EXPECT_FALSE(log_->Contains(engine::LogLevel::Error, "WordBlocksLetterLayout"));
}

}  // namespace
}  // namespace board_test
