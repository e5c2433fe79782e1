/*
 * Checks which notifications are scheduled when the player pauses the game, and the separate
 * evening schedule made from the configuration's items. A fixture sets the stored level, the
 * unfound words and the interface texts, fixes the clock and seeds the random source; SendNotice
 * or UpdateInviteTask then runs, and the scheduled list is compared by due time and text. The seed
 * matters because SendNotice draws the base hour first and the words after it, and WordsDrawn
 * repeats those draws in the same order.
 */
#include "services/reminders/AccessAndroidNotification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/DeviceLanguage.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Random.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/PlayerPrefs.h"
#include "services/reminders/ReminderText.h"
#include "state/app/GameSetting.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/data/WordDictionary.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using engine::DateTime;
using engine::LocalNotification;
using engine::LocalNotifications;
using engine::PlayerPrefs;

constexpr char kText1[] = "Your next puzzle is waiting!";
constexpr char kText2[] = "Still looking for {0}? Come back!";
constexpr char kText3[] = "{0} is hiding on your board.";

// A seed whose first draw of Random::value() is at most 0.5 (or above it):
// the launch-hour base (or the 19:00 one).
uint32_t SeedForBase(bool launchHour) {
    // Tries seeds from 1 until one fits. The trial uses up the first value, so callers must seed
    // again with the result before the code under test draws.
    for (uint32_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if ((engine::Random::value() <= 0.5f) == launchHour) return seed;
    }
}

class RemindersTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        LocalNotifications::SetDataFolder(folder_.Path());
        Make("Config")->AddComponent<GameConfig>();
        levels_ = Make("Levels")->AddComponent<LevelData>();
        // One hundred levels, so that the limit near the end falls at level 95; level 12 below is
        // far from it.
        levels_->allLevelsData.assign(100, WordLevel{});
        InterfaceTexts texts;
        texts.language_notification1 = kText1;
        texts.language_notification2 = kText2;
        texts.language_notification3 = kText3;
        GameData::PublishInterfaceTexts(texts);
        PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 12);
        PlayerPrefs::SetString(GameData::unmatchLevelWordKey, "CAT,DOG,EMU");
        GameConfig::LaunchHour = 19;
    }

    // Pauses at `now` with a random source whose first draw picks the base.
    std::vector<LocalNotification> PauseAt(DateTime now, bool launchHourBase = true) {
        clock_.Set(now);
        // Seeded right before SendNotice: a draw in between would change the base hour and the
        // words.
        engine::Random::InitState(SeedForBase(launchHourBase));
        reminders().SendNotice();
        return LocalNotifications::Scheduled();
    }

    static AccessAndroidNotification& reminders() { return AccessAndroidNotification::Instance(); }

    // The words the fixed random source names after the base's draw.
    std::vector<std::string> WordsDrawn(bool launchHourBase) {
        const std::vector<std::string> words = {"CAT", "DOG", "EMU"};
        engine::Random::InitState(SeedForBase(launchHourBase));
        // Drops the draw that picked the base. The next two choose the words of the second and
        // third reminders, in that order; the same word may come twice.
        engine::Random::value();
        const std::string first = words[engine::Random::Range(0, 3)];
        const std::string second = words[engine::Random::Range(0, 3)];
        return {first, second};
    }

    testing_support::TempFolder folder_{"tessaly-reminders"};
    engine::FakeClock clock_{DateTime::Make(2026, 3, 4, 12, 0)};
    engine::FakeDeviceLanguage language_{"English"};
    LevelData* levels_ = nullptr;
};

TEST_F(RemindersTest, PausedAfterTheBaseHourRemindsOnTheNextThreeDays) {
    // 21:30:00 with the 19:00 base: d = -9000 s, so 21 h 30 min to the first.
    const DateTime now = DateTime::Make(2026, 3, 4, 21, 30, 0);
    // The first reminder is 24 h plus d after now: 86400 - 9000 = 77400 s, which is 21 h 30 min.
    // The launch hour is 19 too, so either base gives this result.
    const std::vector<LocalNotification> scheduled = PauseAt(now);
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].due, DateTime::Make(2026, 3, 5, 19, 0, 0));
    EXPECT_DOUBLE_EQ(scheduled[0].due.TotalSecondsSince(now), 21 * 3600 + 30 * 60);
    EXPECT_EQ(scheduled[1].due, DateTime::Make(2026, 3, 6, 19, 0, 0));
    EXPECT_EQ(scheduled[2].due, DateTime::Make(2026, 3, 7, 19, 0, 0));

    const std::vector<std::string> words = WordsDrawn(true);
    EXPECT_EQ(scheduled[0].text, kText1);
    EXPECT_EQ(scheduled[1].text, "Still looking for " + words[0] + "? Come back!");
    EXPECT_EQ(scheduled[2].text, words[1] + " is hiding on your board.");
    for (const LocalNotification& n : scheduled) {
        EXPECT_EQ(n.title, "Tessaly");
        EXPECT_EQ(n.smallIconColor, AccessAndroidNotification::kSmallIconColor);
        EXPECT_EQ(n.smallIcon, engine::NotificationIcons::kHeart);
        EXPECT_FALSE(n.silent);
    }
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "NOTIFY:REGISTER"));
}

TEST_F(RemindersTest, TheBaseIsTheLaunchHourOrSevenInTheEvening) {
    GameConfig::LaunchHour = 9;
    const DateTime now = DateTime::Make(2026, 3, 4, 8, 15, 20);
    // d = 2680 s: the launch hour, 09:00:00 tomorrow.
    std::vector<LocalNotification> scheduled = PauseAt(now, /*launchHourBase=*/true);
    ASSERT_FALSE(scheduled.empty());
    EXPECT_EQ(scheduled[0].due, DateTime::Make(2026, 3, 5, 9, 0, 0));
    // 09:00 today is still 2680 s ahead, yet the first reminder is tomorrow's: 86400 + 2680 =
    // 89080 s.
    EXPECT_DOUBLE_EQ(scheduled[0].due.TotalSecondsSince(now), 24 * 3600 + 2680);

    scheduled = PauseAt(now, /*launchHourBase=*/false);
    ASSERT_EQ(scheduled.size(), 3u) << "a pause replaces what was scheduled";
    EXPECT_EQ(scheduled[0].due, DateTime::Make(2026, 3, 5, 19, 0, 0));
    EXPECT_EQ(scheduled[2].due, DateTime::Make(2026, 3, 7, 19, 0, 0));
}

TEST_F(RemindersTest, WithoutUnfoundWordsOnlyTheFirst) {
    // Commas alone split into empty parts, which don't count as words. Without a word the second
    // and third reminders can't be completed and are left out.
    for (const char* stored : {"", ",", ",,"}) {
        SCOPED_TRACE(std::string("unfound words '") + stored + "'");
        PlayerPrefs::SetString(GameData::unmatchLevelWordKey, stored);
        const std::vector<LocalNotification> scheduled =
            PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0));
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].text, kText1);
    }
}

TEST_F(RemindersTest, NoneWithinFiveLevelsOfTheEnd) {
    struct Case {
        int lastPlayed;
        size_t scheduled;
    };
    // With 100 levels, 94 still gets its reminders and 95, five from the end, gets none.
    for (const Case c : {Case{94, 3}, Case{95, 0}, Case{100, 0}}) {
        SCOPED_TRACE(c.lastPlayed);
        // A pause near the end leaves earlier reminders in place, so the three of the case before
        // would otherwise be counted again.
        LocalNotifications::CancelAll();
        PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, c.lastPlayed);
        EXPECT_EQ(PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0)).size(), c.scheduled);
    }
    // Near the end nothing is cancelled either.
    PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 94);
    PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0));
    PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 96);
    // The three are those of the pause at level 94.
    EXPECT_EQ(PauseAt(DateTime::Make(2026, 3, 4, 11, 0, 0)).size(), 3u);
}

TEST_F(RemindersTest, RightToLeftTextsAreFollowedByTheWord) {
    InterfaceTexts texts;
    texts.language_notification1 = "\u0644\u063a\u0632\u0643 \u064a\u0646\u062a\u0638\u0631\u0643!";
    texts.language_notification2 =
        "\u0647\u0644 \u0645\u0627 \u0632\u0644\u062a \u062a\u0628\u062d\u062b {0}";
    texts.language_notification3 = "\u0643\u0644\u0645\u0629 \u0645\u062e\u0641\u064a\u0629:";
    GameData::PublishInterfaceTexts(texts);
    // A single word, so both reminders name it whatever the random source draws.
    PlayerPrefs::SetString(GameData::unmatchLevelWordKey, "\u0642\u0637");
    language_.Set("Arabic");
    ASSERT_EQ(BackgroundControl::GetLanguagePrefix(), "ar_");
    ASSERT_TRUE(BackgroundControl::is_ar_language);

    const std::vector<LocalNotification> scheduled = PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0));
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[1].text, *texts.language_notification2 + " \u0642\u0637")
        << "no formatting: the placeholder stays";
    EXPECT_EQ(scheduled[2].text, *texts.language_notification3 + " \u0642\u0637");
}

TEST_F(RemindersTest, RemindersOffTouchNothing) {
    PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0));
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 3u);
    // The first pause logged its own NOTIFY lines; the last check is about the second.
    log_->Clear();
    auto* setting = Make("Setting")->AddComponent<GameSetting>();
    setting->SetNotificaitonOn(false);

    EXPECT_EQ(PauseAt(DateTime::Make(2026, 3, 4, 11, 0, 0)).size(), 3u) << "nothing cancelled";
    EXPECT_EQ(LocalNotifications::Scheduled()[0].due, DateTime::Make(2026, 3, 5, 19, 0, 0));
    EXPECT_FALSE(log_->Contains("NOTIFY"));
}

TEST_F(RemindersTest, ComingBackCancelsEverything) {
    PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0));
    reminders().CancelNotification();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "NOTIFY:CANCELALL"));
}

TEST_F(RemindersTest, AMissingTextLeavesItsReminderOut) {
    InterfaceTexts texts;
    texts.language_notification2 = kText2;
    GameData::PublishInterfaceTexts(texts);
    const std::vector<LocalNotification> scheduled = PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0));
    ASSERT_EQ(scheduled.size(), 1u);
    // The second reminder keeps its own day, two days after the pause, and doesn't move up into
    // the free place of the first.
    EXPECT_EQ(scheduled[0].due, DateTime::Make(2026, 3, 6, 19, 0, 0));
}

// The texts come from the dictionary's worker thread: a pause at once after
// the main scene made the dictionary reads them only once they are published.
TEST_F(RemindersTest, APauseRightAfterStartWaitsForTheWorkersTexts) {
    // Clears the texts published in SetUp, so the three reminders can come from the worker's texts
    // alone.
    GameData::PublishInterfaceTexts(InterfaceTexts{});
    Make("Dictionary")->AddComponent<WordDictionary>();
    const std::vector<LocalNotification> scheduled = PauseAt(DateTime::Make(2026, 3, 4, 10, 0, 0));
    ASSERT_EQ(scheduled.size(), 3u);
    // The question mark makes a text that was never published fail the comparison.
    EXPECT_EQ(scheduled[0].text, GameData::Texts()->language_notification1.value_or("?"));
    EXPECT_FALSE(scheduled[0].text.empty());
}

TEST(ReminderTextTest, OnlyTheLiteralPlaceholderIsReplaced) {
    struct Case {
        const char* text;
        bool rightToLeft;
        const char* completed;
    };
    // Each {0} is replaced and other braces stay as they are: {{0}} gives {CAT}, not an escaped
    // brace as in a format string, and {0:D2} isn't a placeholder. Right to left, the text is kept
    // whole and the word follows after a space.
    const Case cases[] = {
        {"Find {0}!", false, "Find CAT!"},
        {"{0} and {0}", false, "CAT and CAT"},
        {"{1} {0} {", false, "{1} CAT {"},
        {"}{{0}}{", false, "}{CAT}{"},
        {"no placeholder", false, "no placeholder"},
        {"{0:D2} {", false, "{0:D2} {"},
        {"\u0627\u0628\u062d\u062b {0}", true, "\u0627\u0628\u062d\u062b {0} CAT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompleteReminderText(c.text, "CAT", c.rightToLeft), c.completed) << c.text;
    }
}

// The schedule of the configuration's notification items.
class InviteScheduleTest : public RemindersTest {
  protected:
    void SetUp() override {
        RemindersTest::SetUp();
        // An item is a day and a text. Day 0 stands last, yet is expected first, because the list
        // of scheduled notifications goes by due time.
        GameConfig::Instance->Notifications = {
            {1, "Day one"}, {2, "Find {0}"}, {3, "{0} waits {"}, {0, "Right away"}};
    }
};

TEST_F(InviteScheduleTest, SchedulesTheItemsAtEightInTheEveningAndKeepsTheirIds) {
    const DateTime now = DateTime::Make(2026, 3, 4, 21, 0, 0);
    clock_.Set(now);
    reminders().UpdateInviteTask();

    const std::vector<LocalNotification> scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    // After 20:00 the base is tomorrow 20:00; an item on day 0 would lie in
    // the past: it comes at once.
    EXPECT_EQ(scheduled[0].text, "Right away");
    EXPECT_EQ(scheduled[0].due, now);
    EXPECT_EQ(scheduled[1].text, "Day one");
    // Day n lies n - 1 days after the base: day 1 is 5 March at 20:00, day 3 is 7 March.
    EXPECT_EQ(scheduled[1].due, DateTime::Make(2026, 3, 5, 20, 0, 0));
    EXPECT_EQ(scheduled[1].smallIcon, engine::NotificationIcons::kHeart);
    EXPECT_EQ(scheduled[2].due, DateTime::Make(2026, 3, 6, 20, 0, 0));
    // The random source isn't seeded here, so just the text around the word is checked.
    EXPECT_EQ(scheduled[2].text.rfind("Find ", 0), 0u);
    EXPECT_EQ(scheduled[3].due, DateTime::Make(2026, 3, 7, 20, 0, 0));
    EXPECT_NE(scheduled[3].text.find(" waits {"), std::string::npos);
    EXPECT_EQ(scheduled[3].smallIcon, engine::NotificationIcons::kMessage);

    // The default of -1 makes a key that wasn't written fail the check below.
    const int first =
        PlayerPrefs::GetInt(AccessAndroidNotification::key_invite_notification_id, -1);
    EXPECT_GT(first, 0);
    EXPECT_GT(PlayerPrefs::GetInt(AccessAndroidNotification::key_invite_notification_id5, -1), 0);

    // A second run replaces them.
    reminders().UpdateInviteTask();
    // Still four, not eight, and with a new id stored under the same key.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 4u);
    EXPECT_NE(PlayerPrefs::GetInt(AccessAndroidNotification::key_invite_notification_id, -1),
              first);
}

TEST_F(InviteScheduleTest, WithoutUnfoundWordsTheWordItemsKeepTheirOldIds) {
    PlayerPrefs::SetString(GameData::unmatchLevelWordKey, "");
    PlayerPrefs::SetInt(AccessAndroidNotification::key_invite_notification_id2, 77);
    clock_.Set(DateTime::Make(2026, 3, 4, 9, 0, 0));
    reminders().UpdateInviteTask();
    // The two items with {0} need a word and are left out; Day one and Right away remain.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
    EXPECT_EQ(PlayerPrefs::GetInt(AccessAndroidNotification::key_invite_notification_id2, -1), 77);
    // Reading with -2 as the default tells a stored -1 from a missing key: for an item that never
    // had an id the run writes -1.
    EXPECT_EQ(PlayerPrefs::GetInt(AccessAndroidNotification::key_invite_notification_id3, -2), -1);
}

TEST_F(InviteScheduleTest, SetOffCancelsAndSetOnSchedules) {
    auto* setting = Make("Setting")->AddComponent<GameSetting>();
    // Set changes the setting and the schedule together: on gives the four items, off removes
    // them.
    reminders().Set(true);
    EXPECT_TRUE(setting->NotificaitonOn());
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 4u);
    reminders().Set(false);
    EXPECT_FALSE(setting->NotificaitonOn());
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

}  // namespace
