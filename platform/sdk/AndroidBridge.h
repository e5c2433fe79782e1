#pragma once
// Stand-in for the phone's Android side as the game reaches it through the
// Java bridge: the current activity (its package name, the packages
// installed beside it, starting an activity with an intent) and two of its
// system services (the notification manager and the activity manager).
//
// On a desktop the stand-in plays the phone: starting an activity that views
// an http, https or mailto address opens it with the desktop's handler (the
// link opener, no shell); any other link needs a package that handles it,
// which a desktop lacks, so the start fails with a warning, as Android fails
// when no activity matches. Every started intent is recorded.
//
// The notification manager is the local-notification stand-in
// (LocalNotifications); it is absent while that service is unavailable. The
// activity manager reads memory figures from /proc/meminfo.
//
// Tests turn the phone off (Present() false: the game runs "elsewhere") or
// install packages; a world's teardown restores the defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::android {

inline constexpr const char* kActionView = "android.intent.action.VIEW";
inline constexpr const char* kNotificationService = "notification";
inline constexpr const char* kActivityService = "activity";
inline constexpr const char* kPackageName = "game.tessaly.puzzle";

struct Intent {
    std::string action;
    std::string data;  // the parsed link
};

// What getSystemService answers; the caller asks for the kind it expects.
class SystemService {
  public:
    virtual ~SystemService() = default;
};

// android.app.NotificationManager.
class NotificationManager : public SystemService {
  public:
    void cancel(int id);
    void cancel(const std::string& tag, int id);
    void cancelAll();
};

// android.app.ActivityManager.MemoryInfo, in bytes.
struct MemoryInfo {
    int64_t availMem = 0;
    int64_t totalMem = 0;
};

// android.app.ActivityManager.
class ActivityManager : public SystemService {
  public:
    // False when the figures cannot be read.
    bool getMemoryInfo(MemoryInfo& info) const;
};

class CurrentActivity {
  public:
    // True while the game runs "on the phone" (the default).
    static bool Present();
    static std::string getPackageName();
    static bool IsPackageInstalled(std::string_view package);
    // True when an activity took the intent.
    static bool startActivity(const Intent& intent);
    // The service of that name, or nothing (unknown name, or not available).
    static SystemService* getSystemService(std::string_view name);

    // --- the stand-in's controls --------------------------------------------------
    static void SetPresent(bool present);
    static void SetInstalledPackages(std::vector<std::string> packages);
    static std::vector<Intent> StartedActivities();
};

}  // namespace engine::android
