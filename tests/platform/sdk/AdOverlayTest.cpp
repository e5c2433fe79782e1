// The ad network's surface in a world: a full-screen placeholder over every
// canvas of the game, with the application paused behind it, closed by a
// click or by its own time; the banner strip at the screen's density.
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/Screen.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/AdOverlay.h"
#include "platform/sdk/ads/BannerView.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/RewardedAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "support/SimulatedAds.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine::ads;

class PauseProbe : public engine::Component {
  public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class AdOverlayTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ads_ = std::make_unique<testing_support::SimulatedAds>(world());
        driver_ = std::make_unique<testing_support::GameDriver>(world());
        world().CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        probe_ = Make("Probe")->AddComponent<PauseProbe>();
        // A game button over the whole screen, under the ads.
        engine::GameObject* canvas = world().CreateUIObject("Game");
        canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
        canvas->AddComponent<engine::ui::CanvasScaler>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        engine::GameObject* button = world().CreateUIObject("Button", canvas->transform());
        button->transform()->SetAnchors({0, 0}, {1, 1});
        button->transform()->SetSizeDelta({0, 0});
        button->AddComponent<engine::ui::Image>();
        button->AddComponent<engine::ui::Button>()->onClick.Add([this] { ++gameClicks_; });
    }
    void TearDown() override {
        driver_.reset();
        ads_.reset();
        WorldFixture::TearDown();
    }

    AdOverlay* overlay() { return ads_->overlay(); }

    std::unique_ptr<testing_support::SimulatedAds> ads_;
    std::unique_ptr<testing_support::GameDriver> driver_;
    PauseProbe* probe_ = nullptr;
    int gameClicks_ = 0;
};

TEST_F(AdOverlayTest, AFullScreenAdCoversTheGameWithTheGamePausedUntilAClickClosesIt) {
    int closed = 0;
    InterstitialAdEvents events;
    events.closed = [&] { ++closed; };
    InterstitialAd ad("ca-app-pub-3940256099942544/1033173712", std::move(events));
    ad.LoadAd({});
    driver_->Advance(1.1);
    ad.Show();
    driver_->Advance(0.3);

    ASSERT_TRUE(overlay()->fullScreenUp());
    EXPECT_TRUE(world().paused());
    EXPECT_EQ(probe_->pauses, (std::vector<bool>{true}));
    engine::GameObject* title = driver_->Find("AdOverlay/Interstitial/Backdrop/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text, "TEST AD");
    auto* countdown =
        driver_->Find("AdOverlay/Interstitial/Backdrop/Countdown")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(countdown->text, "Closes in 4 s - click anywhere to close");
    driver_->Advance(1);
    EXPECT_EQ(countdown->text, "Closes in 3 s - click anywhere to close");

    ASSERT_TRUE(driver_->Click("AdOverlay/Interstitial/Backdrop"));
    driver_->Advance(0.1);
    EXPECT_EQ(gameClicks_, 0);  // the ad took the click
    EXPECT_FALSE(overlay()->fullScreenUp());
    EXPECT_EQ(driver_->Find("AdOverlay/Interstitial"), nullptr);
    EXPECT_FALSE(world().paused());
    EXPECT_EQ(probe_->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(driver_->Click("Game/Button"));
    EXPECT_EQ(gameClicks_, 1);
}

TEST_F(AdOverlayTest, ARewardedVideoClosesItselfAfterItsTimeWithTheReward) {
    int rewards = 0;
    RewardedAdEvents events;
    events.earnedReward = [&](const Reward&) { ++rewards; };
    RewardedAd ad("unit", std::move(events));
    ad.LoadAd({});
    driver_->Advance(2);
    ad.Show();
    driver_->Advance(0.3);
    ASSERT_NE(driver_->Find("AdOverlay/RewardedVideo"), nullptr);
    EXPECT_EQ(driver_->Find("AdOverlay/RewardedVideo/Backdrop/Title")
                  ->GetComponent<engine::ui::Text>()
                  ->text,
              "TEST REWARDED VIDEO");
    driver_->Advance(6);
    EXPECT_EQ(driver_->Find("AdOverlay/RewardedVideo"), nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(probe_->pauses, (std::vector<bool>{true, false}));
}

TEST_F(AdOverlayTest, TheBannerIsAStripOfItsSizeAtTheScreensDensity) {
    engine::Screen::SetSize(540, 960);  // 240 dpi: 1.5 pixels a unit
    BannerView banner("unit", AdSize::FullWidth(50), AdPosition::Bottom, {});
    banner.LoadAd({});
    driver_->Advance(1);
    ASSERT_TRUE(overlay()->bannerUp());
    EXPECT_FLOAT_EQ(overlay()->bannerHeightPixels(), 75);
    engine::GameObject* strip = driver_->Find("AdOverlay/Banner/Strip");
    ASSERT_NE(strip, nullptr);
    engine::ui::Canvas::LayoutRootCanvases(world(), 540, 960);
    const engine::Rect rect = strip->transform()->rect();
    EXPECT_FLOAT_EQ(rect.height, 75);
    EXPECT_FLOAT_EQ(rect.width, 540);
    // The game under the strip does not get its clicks.
    ASSERT_TRUE(driver_->Click("AdOverlay/Banner/Strip"));
    EXPECT_EQ(gameClicks_, 0);
    banner.Hide();
    EXPECT_FALSE(overlay()->bannerUp());
    driver_->Frame();
    EXPECT_EQ(driver_->Find("AdOverlay/Banner"), nullptr);
    engine::Screen::Reset();
}

}  // namespace
