// The listener events and relays, and the no-op client.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "services/ads/client/AdmobAdaptorListeners.h"
#include "services/ads/client/DummyConfigUtilityClient.h"
#include "support/WorldFixture.h"

namespace services_test {
namespace {

using namespace ConfigUtility;

TEST(AdRelayTest, ARaiseWithoutHandlersDoesNothingAndHandlersRunInTheirOrder) {
    AdmobAdaptorRewardVideoAdListener relay;
    relay.onALRewardVideoDismiss();  // nobody listens: nothing happens
    std::vector<std::string> calls;
    const AdListener* sender = nullptr;
    // Add returns the id that Remove takes later.
    const uint64_t first = relay.OnDismiss().Add([&](const AdListener& s, const AdEventArgs&) {
        calls.push_back("first");
        sender = &s;
    });
    relay.OnDismiss().Add([&](const AdListener&, const AdEventArgs& args) {
        // The address is compared: a raise without details must pass the one shared Empty object,
        // not a copy of it.
        calls.push_back(&args == &AdEventArgs::Empty() ? "second, empty" : "second");
    });
    relay.onALRewardVideoDismiss();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second, empty"}));
    EXPECT_EQ(sender, &relay);
    relay.OnDismiss().Remove(first);
    relay.onALRewardVideoDismiss();
    // The first handler is out by its id; the second has now run twice, so the record has three
    // entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second, empty", "second, empty"}));
    // Each raiser raises its own event only.
    relay.onALRewardVideoSuccess();
    EXPECT_EQ(calls.size(), 3u);
}

TEST(AdRelayTest, HandlersMayBeAddedFromAnyThread) {
    AdmobAdaptorInterstitialAdListener relay;
    std::atomic<int> count{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i)
                relay.OnSuccess().Add([&](const AdListener&, const AdEventArgs&) { ++count; });
        });
    }
    // These raises may run while the four threads are still adding, so how many handlers each one
    // calls isn't fixed and the count up to here isn't checked.
    for (int i = 0; i < 20; ++i)
        relay.onALInterstitialSuccess();
    for (auto& t : threads)
        t.join();
    // With the threads joined the list is final: one raise must reach 4 times 50, or 200,
    // handlers, so no addition was lost.
    count = 0;
    relay.onALInterstitialSuccess();
    EXPECT_EQ(count.load(), 200);
}

class DummyClientTest : public testing_support::WorldFixture {};

TEST_F(DummyClientTest, AnswersFalseAndItsRoutinesAnswerOnceOneFrameLater) {
    DummyConfigUtilityClient client;
    client.initialize();
    ASSERT_TRUE(client.bannerListener && client.interadListener && client.rewardListener);
    client.LoadInterstitial();
    client.LoadRewardVideo();
    client.ShowBanner(0, BannerPosition::Bottom);
    EXPECT_FALSE(client.IsBannerLoaded());
    EXPECT_FALSE(client.IsInterstitialLoaded(0));
    EXPECT_FALSE(client.ShowInterstitial(0));
    EXPECT_FALSE(client.IsRewardLoaded());
    EXPECT_FALSE(client.ShowRewardAd());

    bool loadedEvent = false;
    // Added after LoadRewardVideo but before the first frame, so a success raised in a later frame
    // would be seen.
    client.rewardListener->OnSuccess().Add(
        [&](const AdListener&, const AdEventArgs&) { loadedEvent = true; });
    auto* host = Make("Host")->AddComponent<engine::Component>();
    std::vector<bool> answers;
    const auto note = [&](bool v) { answers.push_back(v); };
    host->StartCoroutine(client.IsBannerLoadedCo(note));
    host->StartCoroutine(client.IsInterstitialLoadedCo(0, note));
    host->StartCoroutine(client.ShowInterstitialCo(0, note));
    host->StartCoroutine(client.IsRewardLoadedCo(note));
    host->StartCoroutine(client.ShowRewardAdCo(note));
    // The sixth routine has no callback and adds nothing to the five answers.
    host->StartCoroutine(client.ShowRewardAdCo({}));
    EXPECT_TRUE(answers.empty());
    Frame();
    // One frame brings false from the five routines with a callback. The size must still be 5 a
    // second later, which shows that none of them answers twice.
    EXPECT_EQ(answers, std::vector<bool>(5, false));
    Advance(1);
    EXPECT_EQ(answers.size(), 5u);
    EXPECT_FALSE(loadedEvent);
}

}  // namespace
}  // namespace services_test
