/*
 * Tests a check for the first run of a day and a countdown, both of which keep their state in
 * PlayerPrefs and so survive a restart. A FakeClock supplies the date, while Advance runs the
 * world's frames and timers. The two do not move together: a test that wants a second to pass for
 * the countdown advances both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "support/WorldFixture.h"
#include "toolkit/prefs/GUICountDown.h"
#include "toolkit/prefs/GUIDateTime.h"

using engine::DateTime;
using engine::FakeClock;
using engine::PlayerPrefs;
using GUI::GuiDateTime::GUIDateTime;
using testing_support::WorldFixture;

namespace {

class NewDayTest : public WorldFixture {
  protected:
    // Stands for one run of the game: the component decides as it is added, and is destroyed at
    // once so the next run starts with a new one. Only the stored text links two runs.
    bool RunOn(DateTime day) {
        FakeClock clock(day);
        auto* o = Make("dt");
        auto* dt = o->AddComponent<GUIDateTime>();
        const bool fresh = dt->isNewDay;
        world().DestroyImmediate(o);
        return fresh;
    }
};

TEST_F(NewDayTest, FirstRunOfADayIsNewTheSecondIsNot) {
    EXPECT_TRUE(RunOn(DateTime::Make(2024, 1, 5, 9)));
    EXPECT_EQ(PlayerPrefs::GetString("another_day"), "2024-01-05");
    EXPECT_FALSE(RunOn(DateTime::Make(2024, 1, 5, 23)));
    // The calendar day counts, not 24 elapsed hours: this run comes one hour after the previous
    // one.
    EXPECT_TRUE(RunOn(DateTime::Make(2024, 1, 6, 0)));
}

TEST_F(NewDayTest, OldRunTogetherTextsAreReadWithoutConfusingTwoDates) {
    struct Case {
        const char* stored;
        DateTime today;
        bool newDay;
    };
    const Case cases[] = {
        // Unambiguous old texts still mean their day.
        {"20241123", DateTime::Make(2024, 11, 23), false},
        {"202415", DateTime::Make(2024, 1, 5), false},
        {"202415", DateTime::Make(2024, 1, 6), true},
        // 2024115 is January 15 or November 5: never taken as "today".
        {"2024115", DateTime::Make(2024, 11, 5), true},
        {"2024115", DateTime::Make(2024, 1, 15), true},
        {"time", DateTime::Make(2024, 1, 15), true},
        {"", DateTime::Make(2024, 1, 15), true},
    };
    for (const auto& c : cases) {
        PlayerPrefs::SetString("another_day", c.stored);
        EXPECT_EQ(RunOn(c.today), c.newDay) << c.stored;
        // Whatever was stored, a run leaves today's text in the current form, so an old text is
        // read at most once.
        EXPECT_EQ(PlayerPrefs::GetString("another_day"), GUIDateTime::DayText(c.today));
    }
}

TEST_F(NewDayTest, LastDateForKeyStoresNowWhenAbsent) {
    FakeClock clock(DateTime::Make(2024, 3, 1, 10, 0, 0));
    auto* dt = Make("dt")->AddComponent<GUIDateTime>();
    EXPECT_EQ(dt->GetLastDateTimeForKey("k"), DateTime::Make(2024, 3, 1, 10));
    clock.Advance(3600);
    // The first call stored its own time under the key, so an hour later the same time comes back.
    EXPECT_EQ(dt->GetLastDateTimeForKey("k"), DateTime::Make(2024, 3, 1, 10));
}

class CountDownTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        clock = std::make_unique<FakeClock>(DateTime::Make(2024, 1, 5, 12));
        cd = Make("cd")->AddComponent<GUICountDown>();
        cd->UpdateAction = [this](int64_t m, int64_t s) { updates.push_back({m, s}); };
        cd->FinishCountDownAction = [this] { ++finishes; };
    }
    void TearDown() override {
        // The world and its countdown go before the fake clock they were reading.
        WorldFixture::TearDown();
        clock.reset();
    }
    std::unique_ptr<FakeClock> clock;
    GUICountDown* cd = nullptr;
    std::vector<std::pair<int64_t, int64_t>> updates;
    int finishes = 0;
};

TEST_F(CountDownTest, HoursAreDroppedFromTheShownTime) {
    cd->GetSetGo("k", 4000);
    // Long enough for the first tick. The fake clock stands still, so the whole time is still
    // left.
    Advance(0.15);
    ASSERT_FALSE(updates.empty());
    // 4000 s are 1 h 6 min 40 s; the hour is left out.
    EXPECT_EQ(updates.front(), (std::pair<int64_t, int64_t>{6, 40}));
}

TEST_F(CountDownTest, ResumedCountdownCountsClosedTimeAndFinishesOnce) {
    // The start is stored as ticks in decimal text. Begun 1799 s ago, a period of 1800 s has one
    // second left, shown as 0:01.
    PlayerPrefs::SetString("k", std::to_string(clock->Now().AddSeconds(-1799).Ticks()));
    cd->GetSetGo("k", 1800);
    Advance(0.15);
    EXPECT_EQ(updates.back(), (std::pair<int64_t, int64_t>{0, 1}));
    clock->Advance(1);
    Advance(1.0);
    EXPECT_EQ(updates.back(), (std::pair<int64_t, int64_t>{0, 0}));
    // The display has reached 0:00; after this further second the finish must have been reported
    // exactly once.
    clock->Advance(1);
    Advance(1.0);
    EXPECT_EQ(finishes, 1);
    clock->Advance(5);
    Advance(5);
    EXPECT_EQ(finishes, 1);
    // The repeating call has to be cancelled, or it would go on ticking after the end.
    EXPECT_FALSE(cd->IsInvoking("countDown"));
}

TEST_F(CountDownTest, UnreadableStartBeginsANewPeriod) {
    PlayerPrefs::SetString("k", "not a number");
    cd->GetSetGo("k", 60);
    // The unreadable text is replaced by the current time, so the period runs from now.
    EXPECT_EQ(PlayerPrefs::GetString("k"), std::to_string(clock->Now().Ticks()));
}

TEST_F(CountDownTest, TwoStartsTickTwiceUntilTheFirstFinishCancelsBoth) {
    cd->GetSetGo("k", 2);
    cd->GetSetGo("k", 2);
    Advance(0.15);
    // A second start does not replace the first: two repeating calls run, and each has given one
    // update.
    EXPECT_EQ(updates.size(), 2u);
    clock->Advance(3);
    Advance(1.0);
    // Both calls are past the end, but the first to notice cancels the pair before the other can
    // report.
    EXPECT_EQ(finishes, 1);
    Advance(3);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
