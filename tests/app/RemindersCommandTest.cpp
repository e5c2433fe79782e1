// `tessaly --reminders`: what leaving the game scheduled, read back from the
// data folder by a later run of the process.
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "platform/engine/DateTime.h"
#include "platform/sdk/LocalNotifications.h"
#include "support/TempFolder.h"

namespace {

using engine::DateTime;
using engine::LocalNotifications;

// Runs the command once and returns what it printed. The exit code is checked with EXPECT, not
// ASSERT, so the text still comes back for the caller to compare when the code is wrong.
std::string RunReminders(const std::string& dataDir) {
    app::Options options;
    options.reminders = true;
    options.dataDir = dataDir;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::Run(options), 0);
    return ::testing::internal::GetCapturedStdout();
}

TEST(RemindersCommandTest, PrintsWhatIsStillToComeAndExits) {
    const testing_support::TempFolder folder("tessaly-reminders-command");
    // The clock is held at 21:30, so the delays below can be written as whole days less two and a
    // half hours and land on 19:00.
    engine::FakeClock clock(DateTime::Make(2026, 3, 4, 21, 30, 0));
    LocalNotifications::SetDataFolder(folder.Path());
    engine::LocalNotificationRequest request;
    request.title = "Tessaly";
    request.text = "Still looking for CAT?";
    request.smallIcon = engine::NotificationIcons::kHeart;
    // 172800 - 9000 = 163800 seconds: from 21:30 on 4 March this falls at 19:00 on 6 March.
    request.delaySeconds = 2 * 86400 - 2.5 * 3600;
    LocalNotifications::Schedule(request);
    request.text = "Your next puzzle is waiting!";
    // Scheduled second but due first, at 19:00 on 5 March. The expected text puts it on top, which
    // shows that the list is ordered by time and not by scheduling. Title and icon carry over from
    // the first request.
    request.delaySeconds = 86400 - 2.5 * 3600;
    LocalNotifications::Schedule(request);
    request.text = "shown already";
    // Due at 21:30:00 itself, so once the clock has moved on 60 seconds it is past and must not be
    // listed.
    request.delaySeconds = 0;
    LocalNotifications::Schedule(request);
    // The folder is taken away before the command runs, so the command has to find the reminders
    // through its own data folder option.
    LocalNotifications::SetDataFolder({});
    clock.Advance(60);

    EXPECT_EQ(RunReminders(folder.Path().string()),
              "2 reminders to come (local time):\n"
              "  2026-03-05 19:00:00  [heart]  Tessaly: Your next puzzle is waiting!\n"
              "  2026-03-06 19:00:00  [heart]  Tessaly: Still looking for CAT?\n");
    // The folder is static state that outlives the test, so it is cleared for the tests that
    // follow.
    LocalNotifications::SetDataFolder({});
}

TEST(RemindersCommandTest, AnEmptyOrMissingFolderHasNone) {
    const testing_support::TempFolder folder("tessaly-reminders-none");
    EXPECT_EQ(RunReminders(folder.Path().string()), "No reminders to come.\n");
    EXPECT_EQ(RunReminders((folder.Path() / "never-made").string()), "No reminders to come.\n");
    // Asking for the list must leave no trace: a folder that was missing before is still missing
    // after.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "never-made"));
    LocalNotifications::SetDataFolder({});
}

}  // namespace
