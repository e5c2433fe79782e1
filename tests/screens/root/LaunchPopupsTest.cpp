/*
 * Checks what the root view controller shows unasked: the daily reward on a new day, or a sale
 * offer chosen by weekday, hour, level and probability. Two plain inactive objects stand on the
 * root as the panels, so a test reads the outcome from their active flags. The launch tests first
 * ask whether a popup is about to show, then trigger it and advance the clock, since it appears
 * about a second later. The remaining tests cover the weekday numbering behind the offer and the
 * count of level starts with too few coins.
 */
#include <gtest/gtest.h>

#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/support/ShellFixture.h"
#include "state/config/GameConfig.h"
#include "toolkit/prefs/GUIDateTime.h"

namespace {

using engine::DateTime;
using GUI::GuiDateTime::GUIDateTime;

class LaunchPopupsTest : public screens_test::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        dateTime_ = Make("DateTime")->AddComponent<GUIDateTime>();
        // A new day would bring up the daily reward, so it is off unless a test asks for it.
        dateTime_->isNewDay = false;
        config_ = Make("GameConfig")->AddComponent<GameConfig>();
        daily_ = Make("DailyReward");
        daily_->SetActive(false);
        offer_ = Make("OnSale");
        offer_->SetActive(false);
        // The root keeps ids, so the objects have to exist before they are assigned.
        root_->dailyRewardPanel = daily_->id();
        root_->onSaleViewObject = offer_->id();
    }

    GUIDateTime* dateTime_ = nullptr;
    GameConfig* config_ = nullptr;
    engine::GameObject* daily_ = nullptr;
    engine::GameObject* offer_ = nullptr;
};

TEST_F(LaunchPopupsTest, ANewDayShowsTheDailyRewardASecondLater) {
    dateTime_->isNewDay = true;
    EXPECT_TRUE(root_->isPopupViewAboutToShow());
    root_->TryShowPopupViewOnLaunch();
    // 0.9 s and then 1.1 s in all bracket the one-second delay from both sides.
    Advance(0.9);
    EXPECT_FALSE(daily_->activeSelf());
    Advance(0.2);
    EXPECT_TRUE(daily_->activeSelf());
    EXPECT_FALSE(offer_->activeSelf());
}

TEST_F(LaunchPopupsTest, TheOfferIsDrawnByDayHourAndLevel) {
    struct Case {
        const char* name;
        DateTime now;
        int level;
        // It is 1 in each row, so the draw cannot fail and the day, hour and level alone decide.
        float prob;
        bool offered;
    };
    // 2026-12-27 is a Sunday.
    const Case cases[] = {
        {"Sunday 20:30", DateTime::Make(2026, 12, 27, 20, 30), 10, 1.0f, true},
        {"Sunday 22:00 is past the span", DateTime::Make(2026, 12, 27, 22, 0), 10, 1.0f, false},
        {"Monday is not listed", DateTime::Make(2026, 12, 28, 20, 30), 10, 1.0f, false},
        {"level 9 is too early", DateTime::Make(2026, 12, 27, 20, 30), 9, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake clock lasts for one pass of the loop, so the question, the launch call and the
        // delayed show all see the same time.
        engine::FakeClock clock(c.now);
        // Day 7 is Sunday, and the hours run from 20 up to but not including 22: 20:30 is offered,
        // 22:00 is not.
        config_->PopupInLaunch = {SpecialOfferInLaunchConfig{{7}, {20, 22}, c.prob}};
        data_->SetLastPlayingLevelOrder(c.level);
        offer_->SetActive(false);
        // The rows share one root and the first leaves this flag true, so it is cleared along with
        // the panel before each row.
        root_->displayedOnsaleThisLaunch = false;
        EXPECT_EQ(root_->isPopupViewAboutToShow(), c.offered);
        root_->TryShowPopupViewOnLaunch();
        Advance(1.1);
        EXPECT_EQ(offer_->activeSelf(), c.offered);
        EXPECT_EQ(root_->displayedOnsaleThisLaunch, c.offered);
        EXPECT_FALSE(root_->lastchecksaleflag);
        EXPECT_FALSE(daily_->activeSelf());
    }
}

TEST_F(LaunchPopupsTest, DayNumbersRunFromMondayOneToSundaySeven) {
    // The input counts from Sunday as 0. Only that value changes, to 7; 1 to 6 stay as they are.
    EXPECT_EQ(UIViewController::dayOfWeekIndex(0), 7);
    for (int day = 1; day <= 6; ++day)
        EXPECT_EQ(UIViewController::dayOfWeekIndex(day), day);
}

TEST_F(LaunchPopupsTest, LevelStartsCountLevelsShortOfCoins) {
    config_->PopupInGame.CoinsLessThan = 100;
    config_->ReviewLevels = {3};
    struct Step {
        int completedOrder;
        float coins;
        int expected;
    };
    // Below 100 coins the count rises to 1 and then 2. Level 3 is a review level and leaves it at
    // 2, though the player is still short. With 150 coins it falls back to 0, and 10 coins start
    // it again at 1.
    const Step steps[] = {{1, 50, 1}, {2, 50, 2}, {3, 50, 2}, {4, 150, 0}, {5, 10, 1}};
    for (const Step& s : steps) {
        // Orders count from 1 and the level list from 0. The level has to be saved as completed
        // and the balance set before the check, which works from both.
        holder_->SetCurrentLevel(levels_->allLevelsData[s.completedOrder - 1]);
        holder_->saveCompletedLevelInfo();
        data_->SetCoinBalance(s.coins);
        root_->OnSalePopupCheckOnLevelStart();
        EXPECT_EQ(UIViewController::lastXLevels(), s.expected) << "level " << s.completedOrder;
    }
}

}  // namespace
