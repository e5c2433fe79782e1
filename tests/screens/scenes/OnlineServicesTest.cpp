// The player-data sync, the reminders and the store page in the running game,
// from the loading screen on, against a real local server.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"
#include "platform/sdk/LocalNotifications.h"
#include "screens/loading/Loading.h"
#include "screens/scenes/GameScenes.h"
#include "screens/support/FakeServices.h"
#include "screens/support/GameFixture.h"
#include "services/device/SystemInfoAccess.h"
#include "services/store/InviteToGooglePlay.h"
#include "services/sync/FacebookModel.h"
#include "services/sync/RecordScramble.h"
#include "state/progress/GameData.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using engine::LocalNotifications;

// Stands a local HTTP server in for the sync host, so a test loads the game's first scene and
// watches both sides: the screens through the game driver, the requests through what the route
// recorded. The route handler and the test body run on different threads, which is why the
// recorded targets are shared under a mutex.
class OnlineServicesTest : public screens_test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        server_.Routes().Get("/cgi-bin/cgi_quillform", [this](const httplib::Request& req,
                                                              httplib::Response& res) {
            {
                // This block ends before the wait below. Holding the lock through a held answer
                // would block RecordTypes() on the test thread for as long.
                std::lock_guard lock(mutex_);
                targets_.push_back(req.target);
            }
            // Counted before the answer is held, so a test can wait for one hit and know that the
            // request is in flight and still unanswered.
            server_.Hit();
            // Ten seconds outlasts the three seconds the loading screen waits, so a held answer
            // does not arrive by itself during that wait.
            if (holdAnswers_) server_.WaitForRelease(10s);
            // Level 9 differs from the level 1 a fresh game reports, so a pull that was applied
            // would show in the test below.
            res.set_content(record_scramble::Scramble(R"({"level": 9, "coins": 1})"), "text/plain");
        });
        server_.Start();
        FacebookModel::SetHostOverride(server_.Host());
    }

    bool InMainScene() { return world().activeSceneName() == screens::kMainScene; }

    // The types of the records that reached the server, in order.
    std::vector<std::string> RecordTypes() {
        std::lock_guard lock(mutex_);
        std::vector<std::string> types;
        for (const std::string& target : targets_) {
            // The record is whatever follows "info=", five characters long: a target ending in
            // "?info=abc" gives "abc" to unscramble.
            const auto json = record_scramble::Unscramble(target.substr(target.find("info=") + 5));
            // Parsing runs with exceptions off. A text that cannot be unscrambled becomes an empty
            // string, which parses to a discarded value, is no object and is listed as "?" instead
            // of ending the test.
            const auto record = nlohmann::json::parse(json.value_or(""), nullptr, false);
            types.push_back(record.is_object() ? record.value("type", "?") : "?");
        }
        return types;
    }

    // Set before the scene is loaded, since the route reads it when the pull arrives.
    bool holdAnswers_ = false;
    std::mutex mutex_;
    std::vector<std::string> targets_;
    engine::test::LocalHttpServer server_;
};

TEST_F(OnlineServicesTest, TheLoadingScreenWaitsForThePull) {
    holdAnswers_ = true;
    world().LoadSceneNow(screens::FirstScene());
    ASSERT_TRUE(game().RunUntil([this] { return server_.Hits() == 1; }, 1));
    // Two seconds stay below the three-second limit, so it is the missing answer that keeps the
    // loading screen up, and the release below that ends it.
    game().Advance(2);
    EXPECT_FALSE(InMainScene());
    EXPECT_EQ(Loading::completeflag, 1) << "only the configuration so far";

    server_.Release();
    ASSERT_TRUE(game().RunUntil([this] { return InMainScene(); }, 3));
    EXPECT_EQ(Loading::completeflag, 2);
    ASSERT_NE(FacebookModel::Instance, nullptr) << "the sync outlives the loading scene";
    EXPECT_TRUE(FacebookModel::Instance->lastPullReply.has_value()) << "the answer was waited for";
    EXPECT_EQ(GameData::TryGetLastPlayingLevelOrder(), 1) << "and applied nowhere";
    EXPECT_EQ(RecordTypes(), std::vector<std::string>{"pull"});
}

TEST_F(OnlineServicesTest, APullThatNeverEndsHoldsTheLoadingForThreeSeconds) {
    holdAnswers_ = true;
    world().LoadSceneNow(screens::FirstScene());
    ASSERT_TRUE(game().RunUntil([this] { return server_.Hits() == 1; }, 1));
    // Still inside the limit at 2.5 s. The next wait allows up to 3 s more without a release, so
    // only the timeout can bring the main scene.
    game().Advance(2.5);
    EXPECT_FALSE(InMainScene());
    ASSERT_TRUE(game().RunUntil([this] { return InMainScene(); }, 3));
    EXPECT_EQ(Loading::completeflag, 2);
    EXPECT_FALSE(FacebookModel::Instance->lastPullReply.has_value());
    EXPECT_EQ(FacebookModel::Instance->OpenRequests(), 0u) << "the transfer was aborted";
}

TEST_F(OnlineServicesTest, EnteringPlayReportsThePlayer) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Reaching home has already sent records such as the pull. Counting them first makes the wait
    // below end on a record sent after the click.
    const size_t before = RecordTypes().size();
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    // Polled because the request reaches the server on another thread, some time after the click.
    ASSERT_TRUE(game().RunUntil([&] { return RecordTypes().size() > before; }, 2));
    EXPECT_EQ(RecordTypes().back(), "update");
}

TEST_F(OnlineServicesTest, LeavingTheGameSchedulesTheRemindersAndComingBackCancelsThem) {
    testing_support::TempFolder folder("tessaly-e2e-reminders");
    LocalNotifications::SetDataFolder(folder.Path());
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_FALSE(GameData::Instance->UnMatchLevelWordString().empty());

    game().Pause();
    game().Frame();
    const std::vector<engine::LocalNotification> scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].title, "Tessaly");
    EXPECT_EQ(scheduled[0].text, GameData::Texts()->language_notification1.value_or("?"));
    const std::vector<std::string> words =
        GameData::stringToList(GameData::Instance->UnMatchLevelWordString());
    bool named = false;
    // One match is enough and stays true once found, as the test does not fix which of the unfound
    // words the reminder picks.
    for (const std::string& word : words)
        named = named || scheduled[1].text.find(word) != std::string::npos;
    EXPECT_TRUE(named) << scheduled[1].text << " names an unfound word";

    game().Resume();
    game().Frame();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(OnlineServicesTest, TheStorePageIsNoReasonForAPauseInterstitial) {
    std::vector<std::string> opened;
    // The launcher records the address instead of opening it and reports success. The previous one
    // is kept for the end of the test.
    const auto previous = engine::UrlOpener::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Over the main scene's own ad policy, which would ask the ad network.
    screens_test::FakeAds ads;
    world().Provide<IAdPolicy>(&ads);
    auto* info = world().FindObjectOfType<SystemInfoAccess>();
    ASSERT_NE(info, nullptr) << "the device's memory class sits with the services";
    game().PauseAndResume();  // the first resume of a run never asks
    game().Frame(2);

    auto* store = world().FindObjectOfType<InviteToGooglePlay>();
    ASSERT_NE(store, nullptr);
    store->GoToGooglePlayRt();
    EXPECT_EQ(opened.size(), 1u);
    // The second resume would ask for an ad, but the visit to the store marks this pause as the
    // game's own. The mark holds for one pause, so the third resume asks and the count goes from 0
    // to 1.
    game().PauseAndResume();
    game().Frame(2);
    EXPECT_EQ(ads.pauseAds, 0);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "PauseAd:true"));

    game().PauseAndResume();
    game().Frame(2);
    EXPECT_EQ(ads.pauseAds, 1) << "an ordinary pause asks again";
    // Needed because the test's launcher refers to the local list, which ends with this test.
    engine::UrlOpener::SetLauncher(previous);
}

}  // namespace
