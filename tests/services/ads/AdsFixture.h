#pragma once
// The ad policy and the ad manager over the simulated ad network on a
// virtual clock that follows the world: the state they read (levels, the
// progress store, the configuration with its ad rules), the app-wide hub,
// analytics, a fake application shell (IAdShell) and the video button.
// MakeAds() creates them in the main scene's order.
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/DateTime.h"
#include "platform/sdk/ads/AdNetworkSettings.h"
#include "services/ads/AdController.h"
#include "services/ads/AdManager.h"
#include "services/ads/IAdShell.h"
#include "state/analytics/FlurryManager.h"
#include "state/app/GUIEventHandler.h"
#include "state/config/GameConfig.h"
#include "state/support/ProgressFixture.h"
#include "support/SimulatedAds.h"

namespace services_test {

struct FakeShell : IAdShell {
    bool inGame = false;
    int marks = 0;
    void MarkNextPauseAsOwn() override { ++marks; }
    bool InGame() override { return inGame; }
};

class AdsFixture : public state_test::ProgressFixture {
  protected:
    static constexpr int kLevels = 100;

    void SetUp() override {
        ProgressFixture::SetUp();
        clock_ = std::make_unique<engine::FakeClock>(engine::DateTime::Make(2025, 3, 1, 12));
        MakeState(kLevels);
        config_ = Make("GameConfig")->AddComponent<GameConfig>();
        config_->FullAds = {5, 90, 2, 30};
        config_->BannerAds.afterLevel = 3;
        config_->Ready = true;
        hub_ = Make("Hub")->AddComponent<GUIEventHandler>();
        analytics_ = Make("Analytics")->AddComponent<FlurryManager>();
        world().Provide<IAdShell>(&shell_);
        hub_->onRewardVideoCompleted.Add([this] { ++completed_; });
        hub_->onRewardVideoInterrupted.Add([this] { ++interrupted_; });
        hub_->onBannerADAboutToShow.Add([this] { ++bannerAboutToShow_; });
    }

    void TearDown() override {
        ads_.reset();
        ProgressFixture::TearDown();
        clock_.reset();
    }

    // The network (with these settings), the video button and the two ad
    // components.
    void MakeAds(engine::ads::AdNetworkSettings settings = {}) {
        ads_ = std::make_unique<testing_support::SimulatedAds>(world(), std::move(settings));
        videoIcon_ = Make(AdManager::kVideoIconName);
        engine::GameObject* object = Make("Ads");
        controller_ = object->AddComponent<AdController>();
        manager_ = object->AddComponent<AdManager>();
    }

    // Both full-screen kinds loaded (the defaults take 0.5 s to initialise,
    // then 1 and 1.5 s to load).
    void LoadEverything() {
        Advance(2.5);
        ASSERT_TRUE(manager_->isInterstitialADReady());
        ASSERT_TRUE(manager_->isRewardADReady());
    }

    void SetLevel(int order) { data_->SetUnlockLevel(order); }

    engine::ads::AdNetwork& network() { return ads_->network(); }

    std::unique_ptr<engine::FakeClock> clock_;
    GameConfig* config_ = nullptr;
    GUIEventHandler* hub_ = nullptr;
    FlurryManager* analytics_ = nullptr;
    FakeShell shell_;
    std::unique_ptr<testing_support::SimulatedAds> ads_;
    engine::GameObject* videoIcon_ = nullptr;
    AdController* controller_ = nullptr;
    AdManager* manager_ = nullptr;
    int completed_ = 0, interrupted_ = 0, bannerAboutToShow_ = 0;
};

}  // namespace services_test
