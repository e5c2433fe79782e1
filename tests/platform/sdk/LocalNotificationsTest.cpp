/*
 * Schedules, lists and cancels local notifications against a schedule file in a temporary folder,
 * under a fake clock that makes due times exact. Each test starts with the data folder pointing at
 * its own empty folder, and moving that setting away and back stands for a restart of the process.
 * The damaged-file cases rely on the schedule being read from disk again, and on bad content being
 * renamed instead of deleted.
 */
#include "platform/sdk/LocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;

// Sets a title, colour and icon besides the text and delay, so that a round trip through the file
// can be checked field by field.
LocalNotificationRequest Reminder(std::string text, double delaySeconds,
                                  int icon = NotificationIcons::kHeart) {
    LocalNotificationRequest request;
    request.title = "Tessaly";
    request.text = std::move(text);
    request.smallIconColor = {0, 0.6f, 1, 1};
    request.smallIcon = icon;
    request.delaySeconds = delaySeconds;
    return request;
}

class LocalNotificationsTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        LocalNotifications::SetDataFolder(folder_.Path());
    }
    std::filesystem::path File() const { return folder_.Path() / LocalNotifications::kFileName; }
    // Names in the folder that start with the schedule's name.
    std::vector<std::string> ScheduleFiles() const {
        std::vector<std::string> names;
        // rfind with start position 0 can match only at the beginning, which makes it a prefix
        // test. Temporary and damaged files share that prefix and are therefore listed too.
        for (const std::string& name : folder_.Entries())
            if (name.rfind(LocalNotifications::kFileName, 0) == 0) names.push_back(name);
        return names;
    }

    TempFolder folder_{"tessaly-notifications"};
    // Due times are counted from this moment. A delay of 3600 s gives 22:30 the same day, and 21.5
    // hours gives 19:00 the next day.
    FakeClock clock_{DateTime::Make(2026, 3, 4, 21, 30, 0)};
};

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestart) {
    const int first = LocalNotifications::Schedule(Reminder("Come back", 21.5 * 3600));
    const int second = LocalNotifications::Schedule(
        Reminder("Find \"CAT\" \u00e9", 3600, NotificationIcons::kMessage));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    EXPECT_EQ(ScheduleFiles(), std::vector<std::string>{LocalNotifications::kFileName})
        << "no temporary file is left behind";

    // A new run of the process: nothing in memory, only the file.
    LocalNotifications::SetDataFolder({});
    // Without a folder the list must be empty, which proves that what is read after the next
    // SetDataFolder came from the file.
    EXPECT_FALSE(LocalNotifications::Available());
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    LocalNotifications::SetDataFolder(folder_.Path());

    const std::vector<LocalNotification> scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The order follows the due time and not the id: the second request was made later but is due
    // 20.5 hours sooner.
    EXPECT_EQ(scheduled[0].id, second) << "earliest first";
    EXPECT_EQ(scheduled[0].text, "Find \"CAT\" \u00e9");
    EXPECT_EQ(scheduled[0].smallIcon, NotificationIcons::kMessage);
    EXPECT_EQ(scheduled[0].due, DateTime::Make(2026, 3, 4, 22, 30, 0));
    EXPECT_EQ(scheduled[1].title, "Tessaly");
    EXPECT_EQ(scheduled[1].due, DateTime::Make(2026, 3, 5, 19, 0, 0));
    EXPECT_EQ(scheduled[1].smallIconColor, (Color{0, 0.6f, 1, 1}));
    EXPECT_FALSE(scheduled[1].silent);

    // Ids keep counting across runs.
    EXPECT_GT(LocalNotifications::Schedule(Reminder("later", 60)), second);
}

TEST_F(LocalNotificationsTest, PendingLeavesOutWhatWasShown) {
    LocalNotifications::Schedule(Reminder("soon", 60));
    LocalNotifications::Schedule(Reminder("tomorrow", 86400));
    // Two minutes on, the 60 s reminder has come due and the one a day ahead has not. The time is
    // passed as an argument, so the clock itself stays put.
    const DateTime later = clock_.Now().AddSeconds(120);
    const std::vector<LocalNotification> pending = LocalNotifications::Pending(later);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, "tomorrow");
}

TEST_F(LocalNotificationsTest, CancelByIdTagAndAll) {
    const int a = LocalNotifications::Schedule(Reminder("a", 60));
    const int b = LocalNotifications::Schedule(Reminder("b", 120));
    const int c = LocalNotifications::Schedule(Reminder("c", 180));
    EXPECT_TRUE(LocalNotifications::Cancel(b));
    // The id is already gone, so a repeated cancel reports false.
    EXPECT_FALSE(LocalNotifications::Cancel(b));
    // Tag and id must both match. The mismatch leaves the entry in place, which the successful
    // cancel with the empty tag then confirms.
    EXPECT_FALSE(LocalNotifications::Cancel("other-tag", a));
    EXPECT_TRUE(LocalNotifications::Cancel("", a));
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].id, c);
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, ADelayInThePastOrNotANumberIsRefused) {
    // Zero is the refusal value, which works because real ids start above it.
    EXPECT_EQ(LocalNotifications::Schedule(Reminder("late", -1)), 0);
    // Every ordered comparison with NaN is false, so a plain test for a negative delay would let
    // it through.
    EXPECT_EQ(LocalNotifications::Schedule(Reminder("nan", std::nan(""))), 0);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "refused a notification"));
    // Zero is the lowest delay accepted: the notification is due at once and still enters the
    // schedule.
    EXPECT_GT(LocalNotifications::Schedule(Reminder("now", 0)), 0);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, WithoutADataFolderNothingIsScheduled) {
    LocalNotifications::SetDataFolder({});
    EXPECT_EQ(LocalNotifications::Schedule(Reminder("a", 60)), 0);
    EXPECT_FALSE(LocalNotifications::Cancel(1));
    LocalNotifications::CancelAll();
    // SetUp had already pointed at this folder, so setting and clearing it must not create a file
    // either.
    EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(LocalNotificationsTest, ADamagedScheduleIsKeptAsideAndStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first two cases are not valid JSON; the others parse but break a rule of the schedule.
    // In the last one, id 4 with nextId 1 would let the counter hand out 4 again after three more
    // requests, so the whole file is rejected.
    const Case cases[] = {
        {"cut short", R"({"format":1,"nextId":3,"notifications":[{"id":1,)"},
        {"not json", "reminders: tomorrow"},
        {"wrong format", R"({"format":9,"nextId":1,"notifications":[]})"},
        {"entry missing its text",
         R"({"format":1,"nextId":2,"notifications":[{"id":1,"tag":"","title":"T","icon":10,)"
         R"("color":[0,0,0,1],"silent":false,"due":1}]})"},
        {"id beyond the counter",
         R"({"format":1,"nextId":1,"notifications":[{"id":4,"tag":"","title":"T","text":"x",)"
         R"("icon":10,"color":[0,0,0,1],"silent":false,"due":1}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copy set aside by the previous case, as well as its new schedule, so that
        // exactly one file can be expected below.
        for (const std::string& name : ScheduleFiles())
            std::filesystem::remove(folder_.Path() / name);
        testing_support::WriteFile(File(), c.text);
        // Every case logs the same words, so an older message would satisfy the check if it were
        // left in.
        log_->Clear();

        // From the second case on, one "fresh" entry was scheduled just before. An empty result
        // shows that the replaced file was read again and no remembered list was used.
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
        EXPECT_TRUE(log_->Contains(LogLevel::Error, "is damaged"));
        const std::vector<std::string> files = ScheduleFiles();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_NE(files[0].find(".damaged-"), std::string::npos);
        EXPECT_EQ(ReadFile(folder_.Path() / files[0]), c.text) << "kept whole";

        // The bad file has been moved out of the way, so scheduling works again at once and writes
        // a new one.
        EXPECT_GT(LocalNotifications::Schedule(Reminder("fresh", 60)), 0);
        EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
    }
}

}  // namespace
}  // namespace engine
