/*
 * Builds the text that Run prints for --reminders; the data folder must be set on
 * LocalNotifications beforehand, and the time passed in decides what is still pending.
 */
#include "app/RemindersReport.h"

#include <cstdio>
#include <vector>

#include "platform/sdk/LocalNotifications.h"

namespace app {
namespace {

// A four-digit year gives 19 characters plus the terminator, well within the buffer; snprintf
// would cut anything longer.
std::string LocalText(engine::DateTime time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(),
                  time.Day(), time.Hour(), time.Minute(), time.Second());
    return buffer;
}

}  // namespace

std::string RemindersReport(engine::DateTime now) {
    const std::vector<engine::LocalNotification> pending = engine::LocalNotifications::Pending(now);
    if (pending.empty()) return "No reminders to come.\n";
    std::string report = std::to_string(pending.size()) +
                         (pending.size() == 1 ? " reminder" : " reminders") +
                         " to come (local time):\n";
    // Keeps the order Pending returned; nothing is sorted here.
    for (const engine::LocalNotification& n : pending) {
        report += "  " + LocalText(n.due) + "  [" + engine::NotificationIcons::Name(n.smallIcon) +
                  "]  " + n.title + ": " + n.text + "\n";
    }
    return report;
}

}  // namespace app
