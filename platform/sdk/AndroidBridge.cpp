/*
 * Answers the game's Android calls by passing them on to the desktop's notification, device and
 * link services. One record behind a mutex holds the simulated phone: its presence, the installed
 * packages and the intents started so far. Presence is only reported: the other calls do not check
 * it, so a caller that cares must ask first.
 */
#include "platform/sdk/AndroidBridge.h"

#include <algorithm>
#include <mutex>

#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/sdk/LocalNotifications.h"

namespace engine::android {
namespace {

constexpr int64_t kBytesPerKilobyte = 1024;

struct Phone {
    std::mutex mutex;
    bool present = true;
    std::vector<std::string> installed;
    std::vector<Intent> started;
};

Phone& ThePhone() {
    static Phone phone;
    return phone;
}

const bool kResetRegistered = ResetRegistry::Add("android.CurrentActivity", [] {
    Phone& phone = ThePhone();
    std::lock_guard lock(phone.mutex);
    phone.present = true;
    phone.installed.clear();
    phone.started.clear();
});

// Links the desktop can show itself.
bool DesktopHandles(const std::string& link) {
    return UrlOpener::IsAllowed(link);
}

}  // namespace

void NotificationManager::cancel(int id) {
    LocalNotifications::Cancel(id);
}

void NotificationManager::cancel(const std::string& tag, int id) {
    LocalNotifications::Cancel(tag, id);
}

void NotificationManager::cancelAll() {
    LocalNotifications::CancelAll();
}

// Both figures must be found before info is written, so a false result leaves it unchanged. The
// source counts in kilobytes: 2048 becomes 2048 * 1024 = 2097152 bytes.
bool ActivityManager::getMemoryInfo(MemoryInfo& info) const {
    const std::string meminfo = DeviceInfo::MemInfoText();
    const std::optional<int64_t> available = DeviceInfo::MemInfoKilobytes(meminfo, "MemAvailable");
    const std::optional<int64_t> total = DeviceInfo::MemInfoKilobytes(meminfo, "MemTotal");
    if (!available || !total) return false;
    info.availMem = *available * kBytesPerKilobyte;
    info.totalMem = *total * kBytesPerKilobyte;
    return true;
}

bool CurrentActivity::Present() {
    (void)kResetRegistered;
    std::lock_guard lock(ThePhone().mutex);
    return ThePhone().present;
}

std::string CurrentActivity::getPackageName() {
    return kPackageName;
}

// Compares the whole name with the list from SetInstalledPackages; the game's own package counts
// only if it is in that list.
bool CurrentActivity::IsPackageInstalled(std::string_view package) {
    Phone& phone = ThePhone();
    std::lock_guard lock(phone.mutex);
    return std::find(phone.installed.begin(), phone.installed.end(), package) !=
           phone.installed.end();
}

bool CurrentActivity::startActivity(const Intent& intent) {
    {
        Phone& phone = ThePhone();
        std::lock_guard lock(phone.mutex);
        // Recorded before the outcome is known, so refused starts appear in StartedActivities too.
        // The lock ends with this block and is not held while the link opener runs.
        phone.started.push_back(intent);
    }
    if (intent.action == kActionView && DesktopHandles(intent.data)) {
        return UrlOpener::Open(intent.data);
    }
    Log::Warning("Android: no activity on this desktop handles the intent " + intent.action);
    return false;
}

// The services are static objects shared by every caller, who must not delete them. The
// notification manager depends on the data folder set at the moment of the call, so the answer can
// change between calls.
SystemService* CurrentActivity::getSystemService(std::string_view name) {
    static NotificationManager notifications;
    static ActivityManager activities;
    if (name == kNotificationService) {
        return LocalNotifications::Available() ? &notifications : nullptr;
    }
    if (name == kActivityService) return &activities;
    return nullptr;
}

void CurrentActivity::SetPresent(bool present) {
    (void)kResetRegistered;
    std::lock_guard lock(ThePhone().mutex);
    ThePhone().present = present;
}

void CurrentActivity::SetInstalledPackages(std::vector<std::string> packages) {
    (void)kResetRegistered;
    std::lock_guard lock(ThePhone().mutex);
    ThePhone().installed = std::move(packages);
}

std::vector<Intent> CurrentActivity::StartedActivities() {
    std::lock_guard lock(ThePhone().mutex);
    return ThePhone().started;
}

}  // namespace engine::android
