/*
 * Calls the rating entry points and checks which way out to the store is taken: a web address
 * passed to the URL launcher, a market link started as an Android activity, or neither. The
 * fixture puts a recording launcher and a counting pause service in place before a test body runs.
 * A test then sets up the simulated phone, makes one call, and reads back the addresses, the
 * started activities, the pause marks and the saved flag.
 */
#include "services/store/InviteToGooglePlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/store/PlayerPrefs.h"
#include "services/app/IApplicationPause.h"
#include "support/WorldFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::android::CurrentActivity;

struct FakePause : IApplicationPause {
    int marks = 0;
    void MarkNextPauseAsOwn() override { ++marks; }
};

class InviteToGooglePlayTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world().Provide<IApplicationPause>(&pause_);
        // The lambda captures this, so it must not stay installed once the fixture is gone;
        // SetLauncher hands back the launcher it replaces, and TearDown restores it.
        previous_ = engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::UrlOpener::SetLauncher(previous_);
        WorldFixture::TearDown();
    }
    // Whether "rted" reached the disk (the saved values, not just the store).
    bool RatedSaved() {
        const auto saved = backend_->Saved();
        return saved.find(InviteToGooglePlay::kRatedKey) != saved.end();
    }

    FakePause pause_;
    std::vector<std::string> opened_;
    engine::UrlOpener::Launcher previous_;
};

TEST_F(InviteToGooglePlayTest, OnAPhoneWithoutTheStoreAppTheWebPageOpens) {
    InviteToGooglePlay::rtUs();
    EXPECT_EQ(opened_, std::vector<std::string>{
                           "https://play.google.com/store/apps/details?id=game.tessaly.puzzle"});
    EXPECT_EQ(pause_.marks, 1) << "coming back shows no pause interstitial";
    EXPECT_EQ(PlayerPrefs::GetInt(InviteToGooglePlay::kRatedKey, 0), 1);
    EXPECT_TRUE(RatedSaved());
}

TEST_F(InviteToGooglePlayTest, WithTheStoreAppItsOwnLinkIsStarted) {
    // The store package has to be registered before the call; without it the same call falls back
    // to the web address, as in the test above.
    CurrentActivity::SetInstalledPackages({InviteToGooglePlay::kStorePackage});
    InviteToGooglePlay::rtUs();
    EXPECT_TRUE(opened_.empty()) << "the desktop's browser is not the store app";
    const auto started = CurrentActivity::StartedActivities();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.intent.action.VIEW");
    EXPECT_EQ(started[0].data, "market://details?id=game.tessaly.puzzle");
    EXPECT_EQ(pause_.marks, 1);
    EXPECT_TRUE(RatedSaved());
}

TEST_F(InviteToGooglePlayTest, OffThePhoneNothingHappens) {
    CurrentActivity::SetPresent(false);
    Make("Store")->AddComponent<InviteToGooglePlay>()->GoToGooglePlayRt();
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(CurrentActivity::StartedActivities().empty());
    EXPECT_EQ(pause_.marks, 0);
    // The key itself must be absent: a stored 0 would look the same to GetInt with a default of 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(InviteToGooglePlay::kRatedKey));
}

TEST_F(InviteToGooglePlayTest, TheStoreAddressIsASetting) {
    // The setting ends in a slash, yet the expected address has a single one before store/apps, so
    // the join must not double it.
    PlayerPrefs::SetString(InviteToGooglePlay::kWebAddressSettingKey, "https://store.example.org/");
    InviteToGooglePlay::rtUs();
    EXPECT_EQ(opened_, std::vector<std::string>{
                           "https://store.example.org/store/apps/details?id=game.tessaly.puzzle"});
}

}  // namespace
