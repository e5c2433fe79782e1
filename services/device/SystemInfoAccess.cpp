/*
 * Reads memory figures and derives the performance flag from them. The flag uses the engine's
 * system memory figure, while the two getters ask the activity manager when an activity is
 * present.
 */
#include "services/device/SystemInfoAccess.h"

#include <stdexcept>

#include "platform/device/DeviceInfo.h"
#include "platform/sdk/AndroidBridge.h"

namespace {

// Throws when there is no manager or the query fails, so a zeroed record is never taken for a real
// figure.
engine::android::MemoryInfo PhoneMemory() {
    using engine::android::ActivityManager;
    using engine::android::CurrentActivity;
    const auto* manager = dynamic_cast<const ActivityManager*>(
        CurrentActivity::getSystemService(engine::android::kActivityService));
    engine::android::MemoryInfo info;
    if (!manager || !manager->getMemoryInfo(info)) {
        throw std::runtime_error("the activity manager gave no memory figures");
    }
    return info;
}

}  // namespace

void SystemInfoAccess::Start() {
    CheckSystemInfo();
}

// The limit itself does not count as high: 2048 gives false, 2049 gives true.
void SystemInfoAccess::CheckSystemInfo() {
    isDeviceHighPerformance = IsHighPerformance(engine::DeviceInfo::SystemMemoryMegabytes());
}

int64_t SystemInfoAccess::getAvailMemory() const {
    // Without an activity this answers the same figure as getTotalMemory.
    if (!engine::android::CurrentActivity::Present()) {
        return engine::DeviceInfo::SystemMemoryMegabytes();
    }
    // Whole-number division drops the remainder: 1572864 bytes give 1.
    return PhoneMemory().availMem / kMegabyte;
}

int64_t SystemInfoAccess::getTotalMemory() const {
    if (!engine::android::CurrentActivity::Present()) {
        return engine::DeviceInfo::SystemMemoryMegabytes();
    }
    return PhoneMemory().totalMem / kMegabyte;
}
