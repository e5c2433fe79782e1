/*
 * Checks the answers that the device services give the game: whether the memory makes a
 * high-performance device, the memory figures with and without a current Android activity, and the
 * cancelling of local notifications. The notification case runs first without a data folder, when
 * there is no manager, and then with one.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/LocalNotifications.h"
#include "services/device/NotificationAndroid.h"
#include "services/device/SystemInfoAccess.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using engine::LocalNotifications;

class DeviceServicesTest : public testing_support::WorldFixture {};

TEST_F(DeviceServicesTest, HighPerformanceMeansMoreThanTwoGigabytes) {
    EXPECT_FALSE(SystemInfoAccess::IsHighPerformance(1024));
    // The limit itself doesn't count: 2048 is low, 2049 is high.
    EXPECT_FALSE(SystemInfoAccess::IsHighPerformance(2048));
    EXPECT_TRUE(SystemInfoAccess::IsHighPerformance(2049));

    auto* info = Make("Info")->AddComponent<SystemInfoAccess>();
    EXPECT_TRUE(info->isDeviceHighPerformance) << "until the first frame";
    Frame();
    EXPECT_EQ(info->isDeviceHighPerformance, engine::DeviceInfo::SystemMemoryMegabytes() > 2048);
}

TEST_F(DeviceServicesTest, MemoryFiguresOnThePhoneAndOffIt) {
    auto* info = Make("Info")->AddComponent<SystemInfoAccess>();
    const int64_t system = engine::DeviceInfo::SystemMemoryMegabytes();
    ASSERT_GT(system, 0);
    EXPECT_EQ(info->getTotalMemory(), system);
    EXPECT_GT(info->getAvailMemory(), 0);
    EXPECT_LE(info->getAvailMemory(), info->getTotalMemory());

    // Without a current activity both figures, the available one too, are the system's total.
    engine::android::CurrentActivity::SetPresent(false);
    EXPECT_EQ(info->getAvailMemory(), system);
    EXPECT_EQ(info->getTotalMemory(), system);
}

TEST_F(DeviceServicesTest, TheNotificationManagerCancels) {
    // No manager exists yet, so the call logs that and ends.
    Easy::Dev::NotificationAndroid::CancelAll();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "notifyManager not get"));
    EXPECT_EQ(Easy::Dev::NotificationAndroid::GetNotificationManager(), nullptr);

    testing_support::TempFolder folder("tessaly-manager");
    LocalNotifications::SetDataFolder(folder.Path());
    engine::LocalNotificationRequest request;
    request.delaySeconds = 60;
    const int a = LocalNotifications::Schedule(request);
    const int b = LocalNotifications::Schedule(request);
    LocalNotifications::Schedule(request);
    Easy::Dev::NotificationAndroid::Cancel(a);
    Easy::Dev::NotificationAndroid::Cancel("", b);
    // Two of the three are cancelled by id, through both overloads; the third is left for
    // CancelAll.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
    Easy::Dev::NotificationAndroid::CancelAll();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    // Unset while the folder object still exists, since the setting is static and outlives this
    // test.
    LocalNotifications::SetDataFolder({});
}

}  // namespace
