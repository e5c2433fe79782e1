/*
 * Cancels notifications through a system service that is looked up afresh on each call, so no
 * manager pointer is kept between calls or across activities.
 */
#include "services/device/NotificationAndroid.h"

#include "platform/engine/Log.h"
#include "platform/sdk/AndroidBridge.h"

namespace Easy::Dev {
namespace {

engine::android::NotificationManager* ManagerOrLog() {
    engine::android::NotificationManager* manager = NotificationAndroid::GetNotificationManager();
    if (!manager) engine::Log::Info("notifyManager not get");
    return manager;
}

}  // namespace

// The cast gives null both for a missing service and for one of another type, so callers need only
// one check.
engine::android::NotificationManager* NotificationAndroid::GetNotificationManager() {
    return dynamic_cast<engine::android::NotificationManager*>(
        engine::android::CurrentActivity::getSystemService(engine::android::kNotificationService));
}

void NotificationAndroid::Cancel(int id) {
    if (auto* manager = ManagerOrLog()) manager->cancel(id);
}

// Android identifies a tagged notification by tag and id together; the id alone does not match it.
void NotificationAndroid::Cancel(const std::string& tag, int id) {
    if (auto* manager = ManagerOrLog()) manager->cancel(tag, id);
}

void NotificationAndroid::CancelAll() {
    if (auto* manager = ManagerOrLog()) manager->cancelAll();
}

}  // namespace Easy::Dev
