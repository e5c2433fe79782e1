/*
 * Checks how the bridge answers Android calls for starting activities, looking up packages and
 * fetching system services. The fixture replaces the process-wide URL launcher with one that
 * records addresses in opened_, so no real page opens and a test can see which intents got that
 * far. The last test also depends on the data folder held by LocalNotifications, because the
 * notification service is handed out only while one is set.
 */
#include "platform/sdk/AndroidBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlOpener.h"
#include "platform/sdk/LocalNotifications.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace engine::android {
namespace {

class AndroidBridgeTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // SetLauncher returns the launcher it replaces, which TearDown puts back. The lambda
        // captures this, so it must not stay installed once the fixture is gone.
        previous_ = UrlOpener::SetLauncher([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        UrlOpener::SetLauncher(previous_);
        WorldFixture::TearDown();
    }

    std::vector<std::string> opened_;
    UrlOpener::Launcher previous_;
};

TEST_F(AndroidBridgeTest, ViewingAWebAddressOpensItAndOtherLinksNeedAnApp) {
    EXPECT_TRUE(CurrentActivity::startActivity({kActionView, "https://example.org/page"}));
    EXPECT_FALSE(CurrentActivity::startActivity({kActionView, "market://details?id=x"}));
    EXPECT_FALSE(CurrentActivity::startActivity({"android.intent.action.SEND", "https://a.b"}));
    // Scheme and action both count: the market link and the SEND intent, although the latter
    // carries an https address, never reach the launcher.
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/page"});
    // Refused intents are recorded as well, in call order, so index 1 is the market link that
    // returned false.
    ASSERT_EQ(CurrentActivity::StartedActivities().size(), 3u);
    EXPECT_EQ(CurrentActivity::StartedActivities()[1].data, "market://details?id=x");
}

TEST_F(AndroidBridgeTest, PackagesAndThePhoneAreTheStandInsToSet) {
    EXPECT_TRUE(CurrentActivity::Present());
    EXPECT_FALSE(CurrentActivity::IsPackageInstalled("com.android.vending"));
    CurrentActivity::SetInstalledPackages({"com.android.vending"});
    EXPECT_TRUE(CurrentActivity::IsPackageInstalled("com.android.vending"));
    CurrentActivity::SetPresent(false);
    EXPECT_FALSE(CurrentActivity::Present());
    EXPECT_EQ(CurrentActivity::getPackageName(), kPackageName);
}

TEST_F(AndroidBridgeTest, SystemServices) {
    EXPECT_EQ(CurrentActivity::getSystemService("wifi"), nullptr);
    EXPECT_EQ(CurrentActivity::getSystemService(kNotificationService), nullptr)
        << "no notification service without its data folder";
    testing_support::TempFolder folder("tessaly-bridge");
    LocalNotifications::SetDataFolder(folder.Path());
    auto* notifications =
        dynamic_cast<NotificationManager*>(CurrentActivity::getSystemService(kNotificationService));
    ASSERT_NE(notifications, nullptr);
    LocalNotificationRequest request;
    request.delaySeconds = 60;
    const int id = LocalNotifications::Schedule(request);
    // The request set no tag, so the empty tag together with the id identifies it.
    notifications->cancel("", id);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());

    auto* activities =
        dynamic_cast<ActivityManager*>(CurrentActivity::getSystemService(kActivityService));
    ASSERT_NE(activities, nullptr);
    MemoryInfo info;
    ASSERT_TRUE(activities->getMemoryInfo(info));
    EXPECT_GT(info.totalMem, 0);
    EXPECT_LE(info.availMem, info.totalMem);
    // Dividing by 1024 * 1024 turns bytes into whole megabytes, the unit DeviceInfo reports.
    EXPECT_EQ(info.totalMem / 1048576, DeviceInfo::SystemMemoryMegabytes());
    LocalNotifications::SetDataFolder({});
}

}  // namespace
}  // namespace engine::android
