#pragma once
// Cancelling notifications through the phone's system notification manager
// (the current activity's "notification" service). When the manager cannot be
// had, each call logs "notifyManager not get" and does nothing else.
#include <string>

namespace engine::android {
class NotificationManager;
}

namespace Easy::Dev {

class NotificationAndroid {
  public:
    static void Cancel(int id);
    static void Cancel(const std::string& tag, int id);
    static void CancelAll();
    // Nothing when the service is not there.
    static engine::android::NotificationManager* GetNotificationManager();
};

}  // namespace Easy::Dev
