/*
 * Checks how the current level is restored, completed and replaced, using real LevelData, GameData
 * and GameInfoHolder objects and reading results back through them and PlayerPrefs. A test that
 * needs a stored order writes it before MakeState, then runs one Frame, after which the holder has
 * its current level. Saved words and the level layout serve as markers: moving to another level
 * erases them, while a restore or setting the same level keeps them.
 */
#include "state/progress/GameInfoHolder.h"

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "state/support/ProgressFixture.h"

namespace {

using engine::PlayerPrefs;

class GameInfoHolderTest : public state_test::ProgressFixture {};

struct RestoreCase {
    int stored;  // 0: nothing stored
    int current;
};

class RestoreTest : public GameInfoHolderTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, StartMakesTheStoredLevelCurrent) {
    const RestoreCase& c = GetParam();
    // Zero skips the write, so that case covers a start with no stored order, which must land on
    // level 1.
    if (c.stored != 0) GameData::TrySetLastPlayingLevelOrder(c.stored);
    MakeState(300);
    int changes = 0;
    // The listener and the saved word go in before the first frame, so a restore that raised the
    // event or wiped the word would be caught.
    holder_->onCurrentLevelChange.Add([&] { ++changes; });
    PlayerPrefs::SetString(GameData::matchLevelWordKey, "CAT");
    Frame();
    ASSERT_NE(holder_->currentLevel(), nullptr);
    EXPECT_EQ(holder_->currentLevel()->order, c.current);
    EXPECT_EQ(holder_->currentLevel()->LevelName, "Level " + std::to_string(c.current));
    // The stored order is the level in play (an order beyond the list is clamped).
    EXPECT_EQ(data_->LastPlayingLevelOrder(), c.current);
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::currentUnlockLevelKey, 1), c.current);
    // Restoring is not a level change: the saved words stay.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(PlayerPrefs::HasKey(GameData::matchLevelWordKey));
}

INSTANTIATE_TEST_SUITE_P(Orders, RestoreTest,
                         ::testing::Values(RestoreCase{0, 1}, RestoreCase{1, 1},
                                           RestoreCase{299, 299}, RestoreCase{300, 300},
                                           RestoreCase{500, 300}, RestoreCase{-4, 1}),
                         [](const ::testing::TestParamInfo<RestoreCase>& testInfo) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // the sign is spelt out: -4 gives Minus4Stored and 0 gives
                             // NothingStored.
                             const int s = testInfo.param.stored;
                             return (s == 0 ? std::string("Nothing")
                                            : (s < 0 ? "Minus" + std::to_string(-s)
                                                     : std::to_string(s))) +
                                    "Stored";
                         });

TEST_F(GameInfoHolderTest, EmptyLevelListLeavesNoLevel) {
    // These 7 bytes are fewer than the 8 that PackText puts before its gzip stream, so no level
    // can be read from them.
    engine::Resources::Put("Data/usl", "damaged");
    data_ = Make("GameData")->AddComponent<GameData>();
    holder_ = Make("GameInfoHolder")->AddComponent<GameInfoHolder>();
    levels_ = Make("LevelData")->AddComponent<LevelData>();
    Frame();
    EXPECT_EQ(holder_->currentLevel(), nullptr);
    // Without a current level both calls must change nothing: no completed level appears and the
    // order stays 1.
    holder_->saveCompletedLevelInfo();
    holder_->GoToNextLevel();
    EXPECT_EQ(holder_->currentLevel(), nullptr);
    EXPECT_EQ(holder_->completedLevel(), nullptr);
    EXPECT_EQ(data_->LastPlayingLevelOrder(), 1);
}

TEST_F(GameInfoHolderTest, CompletingALevelMovesToTheNext) {
    GameData::TrySetLastPlayingLevelOrder(5);
    MakeState(300);
    Frame();
    int changes = 0;
    int beforeNext = 0;
    holder_->onCurrentLevelChange.Add([&] { ++changes; });
    holder_->onBeforeGotoNextLevel.Add([&] { ++beforeNext; });
    PlayerPrefs::SetString(GameData::matchLevelWordKey, "A5");
    PlayerPrefs::SetString(GameData::bonusDictionaryWordKey, "ZOO");

    // Saving unlocks level 6 but leaves level 5 current until GoToNextLevel.
    holder_->saveCompletedLevelInfo();
    EXPECT_EQ(holder_->completedLevel()->order, 5);
    EXPECT_EQ(holder_->lastUnlockLevel, 5);
    EXPECT_EQ(data_->UnlockLevel(), 6);
    EXPECT_EQ(holder_->currentLevel()->order, 5);

    holder_->GoToNextLevel();
    EXPECT_EQ(beforeNext, 1);
    EXPECT_EQ(holder_->currentLevel()->order, 6);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::matchLevelWordKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::bonusDictionaryWordKey));
}

TEST_F(GameInfoHolderTest, CompletingTheLastLevelKeepsIt) {
    GameData::TrySetLastPlayingLevelOrder(300);
    MakeState(300);
    Frame();
    int changes = 0;
    holder_->onCurrentLevelChange.Add([&] { ++changes; });
    holder_->saveCompletedLevelInfo();
    EXPECT_EQ(data_->LastPlayingLevelOrder(), 300);
    // Level 300 ends the list, so there is no 301 to move to and the change event must stay
    // silent.
    holder_->GoToNextLevel();
    EXPECT_EQ(holder_->currentLevel()->order, 300);
    EXPECT_EQ(changes, 0);
}

TEST_F(GameInfoHolderTest, SettingAnotherLevelStoresItsOrderAndResets) {
    MakeState(300);
    Frame();
    PlayerPrefs::SetString(GameData::WordBlockLevelLayoutKey, "layout");
    // With nothing stored, level 1 is already current, so setting it again must keep the layout;
    // level 42 is a real change and erases it.
    holder_->SetCurrentLevel(*levels_->LevelAt(1));
    EXPECT_TRUE(PlayerPrefs::HasKey(GameData::WordBlockLevelLayoutKey));
    holder_->SetCurrentLevel(*levels_->LevelAt(42));
    EXPECT_EQ(holder_->currentLevel()->order, 42);
    EXPECT_EQ(data_->LastPlayingLevelOrder(), 42);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::WordBlockLevelLayoutKey));
}

}  // namespace
