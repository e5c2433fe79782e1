#pragma once
// Stand-in for the phone's local-notification service on a desktop. The
// schedule is what the service would hold: each notification has an id, a
// title, a text, a small icon (an index into the package's icon list) with its
// colour, a silent switch and the local time it is due. It lives in the file
// "local_notifications.json" of the data folder, so it outlives the run that
// made it, as scheduled notifications outlive the app on a phone.
//
// The file is read for every call and replaced whole on every change (a
// temporary file, synced, renamed over the old one; see AtomicFile.h). A file
// that cannot be understood is never deleted: it is kept aside as
// "local_notifications.json.damaged-<time>" with a logged error, and the
// schedule starts empty.
//
// Without a data folder the service is unavailable: nothing is scheduled and
// every call answers "nothing". A delay that is negative or not a number is
// refused (0 and a warning), as the package refuses it. Main thread or not:
// calls are serialised.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/Math.h"

namespace engine {

// Icons of the notification package's list that the game names.
struct NotificationIcons {
    static constexpr int kHeart = 10;
    static constexpr int kMessage = 11;
    // "heart", "message" or "icon <n>".
    static std::string Name(int icon);
};

struct LocalNotificationRequest {
    std::string title;
    std::string text;
    Color smallIconColor = Color::white();
    int smallIcon = 0;
    bool silent = false;
    double delaySeconds = 0;
};

struct LocalNotification {
    int id = 0;
    std::string tag;  // always empty for what Schedule makes
    std::string title;
    std::string text;
    Color smallIconColor = Color::white();
    int smallIcon = 0;
    bool silent = false;
    DateTime due;  // local time
};

class LocalNotifications {
  public:
    static constexpr const char* kFileName = "local_notifications.json";

    // The folder of the schedule file; empty makes the service unavailable.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path FilePath();
    static bool Available();

    // Schedules a notification due `delaySeconds` from now (Clock::Now);
    // answers its id (above 0), or 0 when it was not scheduled.
    static int Schedule(const LocalNotificationRequest& request);
    // False when nothing matched.
    static bool Cancel(int id);
    static bool Cancel(std::string_view tag, int id);
    static void CancelAll();

    // Everything scheduled, earliest first.
    static std::vector<LocalNotification> Scheduled();
    // What is still to come at `now` (the rest has been shown).
    static std::vector<LocalNotification> Pending(DateTime now);
};

}  // namespace engine
