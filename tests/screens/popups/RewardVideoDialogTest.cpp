// The video-for-coins dialog in the running game: shown by the shop's close
// when a rewarded video is ready, on the fakes and on the simulated network.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/World.h"
#include "platform/sdk/ads/AdNetworkSettings.h"
#include "platform/ui/Text.h"
#include "screens/popups/PopupTestFixture.h"
#include "screens/popups/RewardVideoFreeCoinView.h"
#include "screens/root/UIViewController.h"
#include "services/ads/IAdPolicy.h"
#include "state/app/GUIEventHandler.h"
#include "state/config/GameConfig.h"
#include "support/SimulatedAds.h"

namespace {

using screens_test::PopupTestFixture;

// OnStack repeats the last segment of this path as a bare object name, so a renamed panel has to
// be changed in both places.
constexpr const char* kPanel = "Guide/GuideCanvas/FreeCoinsRewardVideoPanel";
const std::string kWatch = std::string(kPanel) + "/Panel/WatchBtn";
const std::string kClose = std::string(kPanel) + "/Panel/GotItBtn";
const std::string kIcon = std::string(kPanel) + "/Panel/Text/CoinIcon";

// Reaches the dialog by the player's route, through the HUD and the shop, instead of switching the
// panel on. The helpers use ASSERT macros, which return only from the helper itself, so callers
// wrap them in ASSERT_NO_FATAL_FAILURE to stop the test too.
class RewardVideoDialogTest : public PopupTestFixture {
  protected:
    // Home without the daily reward; the shop opened and closed again.
    void CloseTheShop() {
        ASSERT_TRUE(game().Click("HUD/Btn3"));
        game().Advance(0.5);
        ASSERT_TRUE(Active("Popups/Shop"));
        ASSERT_TRUE(game().Click("Popups/Shop/Panel/CloseBtn"));
        game().Advance(0.6);
        ASSERT_FALSE(Active("Popups/Shop"));
    }
    // Meant for the first opening in a test, since it also brings the game to the home screen.
    // Further openings in the same run set the ready flag and call CloseTheShop alone. The flag
    // has to be set before the shop visit, because that visit decides whether the panel appears.
    void OpenTheDialog() {
        ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
        ads_.videoReady = true;
        ASSERT_NO_FATAL_FAILURE(CloseTheShop());
        ASSERT_TRUE(Active(kPanel));
    }
    bool OnStack() {
        // The stack holds object ids, not pointers. An id that no longer resolves gives null and
        // is skipped.
        for (engine::ObjectId id : UIViewController::Instance->currentPresendingViewObjectStack) {
            if (engine::GameObject* o = world().Get(id); o && o->name() == "FreeCoinsRewardVideoPanel")
                return true;
        }
        return false;
    }
    // Counts direct children of the panel with "Coin" in their name. The fixed CoinIcon lies
    // deeper, under Panel/Text, and so is not counted as a flying coin. A missing panel counts as
    // zero.
    int FlyingCoins() {
        engine::GameObject* panel = game().Find(kPanel);
        int coins = 0;
        if (!panel) return 0;
        for (engine::Transform* child : panel->transform()->children())
            if (child->gameObject()->name().find("Coin") != std::string::npos) ++coins;
        return coins;
    }
};

TEST_F(RewardVideoDialogTest, TheShopsCloseShowsThePanelOnlyWhenAVideoIsReady) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ads_.videoReady = false;
    ASSERT_NO_FATAL_FAILURE(CloseTheShop());
    EXPECT_FALSE(Active(kPanel));

    // The same game visits the shop a second time, so the ready flag is the only thing the test
    // changes between the two results.
    ads_.videoReady = true;
    ASSERT_NO_FATAL_FAILURE(CloseTheShop());
    ASSERT_TRUE(Active(kPanel));
    EXPECT_TRUE(OnStack());
    const std::string message =
        game().Find(std::string(kPanel) + "/Panel/Text")->GetComponent<engine::ui::Text>()->text;
    // The configured amount is a float, and std::to_string would print 50 as 50.000000. The cast
    // gives the whole number to look for in the message.
    const std::string coins = std::to_string(static_cast<int>(GameConfig::Instance->VideoRewardCoins));
    EXPECT_NE(message.find(coins), std::string::npos) << message;
}

TEST_F(RewardVideoDialogTest, AWatchedVideoFliesTheCoinsAndClosesAfterThreeQuarters) {
    ASSERT_NO_FATAL_FAILURE(OpenTheDialog());
    ASSERT_TRUE(game().Click(kWatch));
    ASSERT_TRUE(game().Click(kWatch));  // once per opening
    EXPECT_EQ(ads_.rewardVideoRequests, 1);
    // While the video is asked for, neither the button nor Back closes.
    ASSERT_TRUE(game().Click(kClose));
    game().PressBack();
    // A close that had been accepted would be finished after this wait, as the other tests here
    // see the panel gone after the same 0.6 s.
    game().Advance(0.6);
    ASSERT_TRUE(Active(kPanel));

    // The test raises the outcome itself; up to this point the dialog has been waiting for it with
    // both ways out refused.
    GUIEventHandler::Instance->RewardVideoCompleted();
    game().Frame();
    // One frame after the outcome the five coins already hang under the panel.
    EXPECT_EQ(FlyingCoins(), 5);
    game().Advance(0.6);
    EXPECT_TRUE(Active(kPanel));  // the close comes 0.75 s after the flight began
    // With the 0.6 s above this makes 1.3 s, so about 0.55 s remain for the panel to go once the
    // close begins at 0.75 s.
    game().Advance(0.7);
    EXPECT_FALSE(Active(kPanel));
    EXPECT_FALSE(OnStack());
}

TEST_F(RewardVideoDialogTest, AnInterruptedVideoClosesTheDialogWithoutCoins) {
    ASSERT_NO_FATAL_FAILURE(OpenTheDialog());
    ASSERT_TRUE(game().Click(kWatch));
    GUIEventHandler::Instance->RewardVideoInterrupted();
    game().Frame();
    // A paid video shows its coins after this same single frame, so zero here means that no flight
    // was started.
    EXPECT_EQ(FlyingCoins(), 0);
    // Shorter than the 0.75 s that a coin flight holds the dialog open: without coins the close
    // does not wait.
    game().Advance(0.6);
    EXPECT_FALSE(Active(kPanel));
    EXPECT_FALSE(OnStack());
}

// The video may be gone by the time the button is pressed: no show starts and
// no outcome will ever close the dialog, so the player must still be able to.
TEST_F(RewardVideoDialogTest, WithNoVideoLeftTheWatchButtonAsksNothingAndTheDialogStillCloses) {
    // Both ways out are tried in one game. The first pass starts it and uses the close button; the
    // second is already at home, so it only visits the shop again and uses the back key.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "close button");
        if (!back) {
            ASSERT_NO_FATAL_FAILURE(OpenTheDialog());
        } else {
            ads_.videoReady = true;
            ASSERT_NO_FATAL_FAILURE(CloseTheShop());
            ASSERT_TRUE(Active(kPanel));
        }
        // The flag drops after the dialog has opened, so the dialog must look at readiness again
        // when the button is pressed.
        ads_.videoReady = false;
        // Compared as a difference, because the counter belongs to the fixture and carries over
        // from one pass to the next.
        const int requests = ads_.rewardVideoRequests;
        ASSERT_TRUE(game().Click(kWatch));
        EXPECT_EQ(ads_.rewardVideoRequests, requests);
        if (back) {
            game().PressBack();
        } else {
            ASSERT_TRUE(game().Click(kClose));
        }
        game().Advance(0.6);
        EXPECT_FALSE(Active(kPanel));
        EXPECT_FALSE(OnStack());
    }
}

TEST_F(RewardVideoDialogTest, TheCoinIconSitsByTheAmountsDigits) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ads_.videoReady = true;
    // Two digits put the icon at -18 and three digits at 0. The height is the same constant for
    // both.
    for (const auto& [coins, x] : {std::pair{50.0f, -18.0f}, std::pair{100.0f, 0.0f}}) {
        SCOPED_TRACE(coins);
        // Set before the dialog opens, since the icon is expected in its place as soon as the
        // panel is up.
        GameConfig::Instance->VideoRewardCoins = coins;
        ASSERT_NO_FATAL_FAILURE(CloseTheShop());
        ASSERT_TRUE(Active(kPanel));
        const engine::Vector2 at = game().Find(kIcon)->transform()->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, x);
        EXPECT_FLOAT_EQ(at.y, RewardVideoFreeCoinView::kCoinIconY);
        // The dialog has to be gone before the next pass can click its way through the HUD and the
        // shop again.
        ASSERT_TRUE(game().Click(kClose));
        game().Advance(0.6);
    }
}

TEST(RewardVideoCoinIcon, TheDigitsOfTheAmountPickTheIconsPlace) {
    struct Case {
        float coins;
        // Empty when the amount has no place for the icon.
        std::optional<float> x;
    };
    // The cases sit at the edges of the digit ranges: 1 to 9 gives -35, 10 to 99 gives -18, 100 to
    // 999 gives 0. Zero, negative amounts and 1000000, which has seven digits, give no place at
    // all.
    for (const Case& c : {Case{0, std::nullopt}, Case{-5, std::nullopt}, Case{1, -35.0f},
                          Case{9, -35.0f}, Case{10, -18.0f}, Case{99, -18.0f}, Case{100, 0.0f},
                          Case{999, 0.0f}, Case{1000, 16.0f}, Case{10000, 33.0f},
                          Case{100000, 51.0f}, Case{999999, 51.0f},
                          Case{1000000, std::nullopt}}) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(RewardVideoFreeCoinView::CoinIconX(c.coins), c.x);
    }
}

TEST(RewardVideoMessage, TheAmountTakesThePlaceholder) {
    EXPECT_EQ(RewardVideoFreeCoinView::Message("Watch a video for {0} coins", 25, false),
              "Watch a video for 25 coins");
}

// On the game's own ad layer and the simulated network.
class RewardVideoNetworkTest : public RewardVideoDialogTest {
  protected:
    // Brings the game to an open dialog with a video loaded by the simulated network. The fakes
    // are turned off and the network is built before the game reaches home, so the ad layer finds
    // it there from the start.
    void Start(engine::ads::AdNetworkSettings settings) {
        fakeAds_ = false;
        network_ = std::make_unique<testing_support::SimulatedAds>(world(), settings);
        ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
        IAdPolicy* policy = world().Find<IAdPolicy>();
        ASSERT_NE(policy, nullptr);
        // Loading takes game time, up to 8 s here. Closing the shop before a video is ready would
        // not show the dialog.
        ASSERT_TRUE(game().RunUntil([policy] { return policy->rewardVideoReady(); }, 8));
        ASSERT_NO_FATAL_FAILURE(CloseTheShop());
        ASSERT_TRUE(Active(kPanel));
    }
    // The network was built on the world, so it is destroyed before the base class takes down its
    // own state.
    void TearDown() override {
        network_.reset();
        RewardVideoDialogTest::TearDown();
    }
    std::unique_ptr<testing_support::SimulatedAds> network_;
};

TEST_F(RewardVideoNetworkTest, AVideoWatchedToTheEndPaysTheVideoReward) {
    ASSERT_NO_FATAL_FAILURE(Start({}));
    const float before = Coins();
    ASSERT_TRUE(game().Click(kWatch));
    game().Advance(0.3);
    ASSERT_NE(game().Find("AdOverlay/RewardedVideo"), nullptr);
    // No outcome is raised by hand here: the video has to play out, report its end and let the
    // dialog close, all within 12 s of game time.
    ASSERT_TRUE(game().RunUntil([this] { return !Active(kPanel); }, 12));
    // Measured from the balance read once the dialog was open, so coins the player already had do
    // not matter.
    EXPECT_FLOAT_EQ(Coins(), before + GameConfig::Instance->VideoRewardCoins);
    EXPECT_FALSE(OnStack());
}

TEST_F(RewardVideoNetworkTest, AFailedShowClosesTheDialogWithoutCoins) {
    engine::ads::AdNetworkSettings settings;
    settings.rewardedOutcome = engine::ads::ShowOutcome::ShowFailure;
    ASSERT_NO_FATAL_FAILURE(Start(settings));
    const float before = Coins();
    ASSERT_TRUE(game().Click(kWatch));
    // The failed show must itself lead to the close, as the test presses nothing after the watch
    // button.
    ASSERT_TRUE(game().RunUntil([this] { return !Active(kPanel); }, 6));
    EXPECT_FLOAT_EQ(Coins(), before);
    EXPECT_FALSE(OnStack());
}

}  // namespace
