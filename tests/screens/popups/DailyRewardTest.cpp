// The daily reward popup in the running game: it comes up on a new day,
// a box is picked and opened, the reward is collected or doubled by a
// video, and no path pays twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/World.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/popups/DailyRewardBox.h"
#include "screens/popups/DailyRewardViewController.h"
#include "screens/popups/PopupTestFixture.h"
#include "screens/root/UIViewController.h"
#include "services/ads/IAdPolicy.h"
#include "state/app/GUIEventHandler.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "support/SimulatedAds.h"

namespace {

using screens_test::PopupTestFixture;

constexpr const char* kPopup = "Popups/DailyReward";
constexpr const char* kCollect = "Popups/DailyReward/Panel/CollectBtn";
constexpr const char* kVideo = "Popups/DailyReward/Panel/VideoBtn";

class DailyRewardTest : public PopupTestFixture {
  protected:
    // Picks the middle box and waits until the reward shows.
    void OpenBox() {
        ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/Box1"));
        ASSERT_TRUE(game().RunUntil([this] { return Active(kCollect); }, 3));
    }
    std::string Text(const std::string& path) {
        engine::GameObject* object = game().Find(path);
        auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    float VideoCoins() { return GameConfig::Instance->VideoRewardCoins; }
};

// A picked box shows its opened look once it reaches the middle; the boxes
// left alone stay closed until they fade out.
TEST_F(DailyRewardTest, APickedBoxOpensInTheMiddle) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    const auto looks = [this](int box) {
        const std::string path = "Popups/DailyReward/Panel/Box" + std::to_string(box);
        return std::pair{Active(path + "/Closed"), Active(path + "/Opened")};
    };
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(looks(box), std::pair(true, false)) << box;
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/Box1"));
    game().Advance(0.1);
    EXPECT_EQ(looks(1), std::pair(true, false));  // still sliding
    EXPECT_EQ(looks(0), std::pair(true, false));
    game().Advance(0.6);
    EXPECT_EQ(looks(1), std::pair(false, true));
    auto* box = game().Find("Popups/DailyReward/Panel/Box1")->GetComponent<DailyRewardBox>();
    EXPECT_TRUE(box->opened());
    EXPECT_TRUE(box->rocking());
}

TEST_F(DailyRewardTest, OpeningABoxAndCollectingPaysTheDrawnCoinsOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    ASSERT_TRUE(Active(kPopup));
    EXPECT_FALSE(Active(kCollect));
    const float before = Coins();
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    // The other boxes are gone, the coin reward shows its amount.
    EXPECT_FALSE(Active("Popups/DailyReward/Panel/Box0"));
    EXPECT_FALSE(Active("Popups/DailyReward/Panel/Box2"));
    EXPECT_FALSE(Active(kVideo));
    EXPECT_EQ(Text("Popups/DailyReward/Panel/RotateCoin/Reward"), "+50");
    ASSERT_TRUE(game().Click(kCollect));
    EXPECT_FLOAT_EQ(Coins(), before + 50);
    ASSERT_TRUE(game().Click(kCollect));  // still on screen until it closes
    EXPECT_FLOAT_EQ(Coins(), before + 50);
    game().Advance(1.2);
    EXPECT_FALSE(Active(kPopup));
    EXPECT_FLOAT_EQ(Coins(), before + 50);
}

TEST_F(DailyRewardTest, HalfPriceHintsStartTheCountdownInsteadOfCoins) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"hints", 30, 1}}));
    const float before = Coins();
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    EXPECT_EQ(Text("Popups/DailyReward/Panel/HalfPrice/Message"),
              "Half price hints for 30 minutes!");
    ASSERT_TRUE(game().Click(kCollect));
    EXPECT_FLOAT_EQ(GameData::Instance->HintCostMultiply(), 0.5f);
    EXPECT_FLOAT_EQ(Coins(), before);
}

TEST_F(DailyRewardTest, ACompletedVideoDoublesTheRewardAndTheCollectPaysNothingMore) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    ads_.videoReady = true;
    const float before = Coins();
    ASSERT_TRUE(game().Click(kVideo));
    ASSERT_TRUE(game().Click(kVideo));
    EXPECT_EQ(ads_.rewardVideoRequests, 1);
    // The player opens a box while the video is asked for: its collect pays nothing.
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    ASSERT_TRUE(game().Click(kCollect));
    EXPECT_FLOAT_EQ(Coins(), before);
    // The ad layer reports the outcome: the coin rules add the video reward,
    // the popup the rest of twice the reward.
    GUIEventHandler::Instance->RewardVideoCompleted();
    EXPECT_FLOAT_EQ(Coins(), before + 100);
    GUIEventHandler::Instance->RewardVideoInterrupted();
    EXPECT_FLOAT_EQ(Coins(), before + 100);
    game().Advance(1.2);
    EXPECT_FALSE(Active(kPopup));
    // A later video elsewhere pays only the coin rules' reward.
    GUIEventHandler::Instance->RewardVideoCompleted();
    EXPECT_FLOAT_EQ(Coins(), before + 100 + VideoCoins());
}

TEST_F(DailyRewardTest, AnInterruptedVideoPaysTheRewardOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    ads_.videoReady = true;
    const float before = Coins();
    ASSERT_TRUE(game().Click(kVideo));
    GUIEventHandler::Instance->RewardVideoInterrupted();
    GUIEventHandler::Instance->RewardVideoCompleted();
    EXPECT_FLOAT_EQ(Coins(), before + 50 + VideoCoins());
}

TEST_F(DailyRewardTest, WithoutAReadyVideoTheVideoButtonIsUsedAndCollectStillPays) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    const float before = Coins();
    ASSERT_TRUE(game().Click(kVideo));
    EXPECT_EQ(ads_.rewardVideoRequests, 0);
    ads_.videoReady = true;
    ASSERT_TRUE(game().Click(kVideo));
    EXPECT_EQ(ads_.rewardVideoRequests, 0);
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    ASSERT_TRUE(game().Click(kCollect));
    EXPECT_FLOAT_EQ(Coins(), before + 50);
    // Once collected, a video outcome pays nothing here.
    GUIEventHandler::Instance->RewardVideoInterrupted();
    EXPECT_FLOAT_EQ(Coins(), before + 50);
}

TEST_F(DailyRewardTest, AnEmptyTableShowsNoPopupAndPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({}));
    const float before = Coins();
    game().Advance(1);
    EXPECT_FALSE(Active(kPopup));
    EXPECT_FLOAT_EQ(Coins(), before);
    // The home screen is usable: nothing is left on the popup stack.
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1.5);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
}

TEST_F(DailyRewardTest, TheBackKeyDestroysThePopupWithoutAReward) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    const float before = Coins();
    game().PressBack();
    game().Advance(0.5);
    EXPECT_EQ(world().Get(UIViewController::Instance->dailyRewardPanel), nullptr);
    EXPECT_FLOAT_EQ(Coins(), before);
    EXPECT_EQ(Presented(), SceneType::Home);
}

TEST_F(DailyRewardTest, TheCloseButtonDoesAsTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    const float before = Coins();
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
    game().Advance(0.5);
    EXPECT_EQ(world().Get(UIViewController::Instance->dailyRewardPanel), nullptr);
    EXPECT_FLOAT_EQ(Coins(), before);
    EXPECT_TRUE(UIViewController::Instance->currentPresendingViewStack.empty());
}

// The video path on the game's own ad layer and the simulated network.
class DailyRewardVideoTest : public DailyRewardTest {
  protected:
    void SetUp() override {
        DailyRewardTest::SetUp();
        fakeAds_ = false;
        network_ = std::make_unique<testing_support::SimulatedAds>(world());
    }
    void TearDown() override {
        network_.reset();
        DailyRewardTest::TearDown();
    }
    std::unique_ptr<testing_support::SimulatedAds> network_;
};

TEST_F(DailyRewardVideoTest, AVideoWatchedToTheEndPaysTwiceTheReward) {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    IAdPolicy* policy = world().Find<IAdPolicy>();
    ASSERT_NE(policy, nullptr);
    ASSERT_TRUE(game().RunUntil([policy] { return policy->rewardVideoReady(); }, 8));
    const float before = Coins();
    ASSERT_TRUE(game().Click(kVideo));
    game().Advance(0.3);
    ASSERT_NE(game().Find("AdOverlay/RewardedVideo"), nullptr);
    ASSERT_TRUE(game().RunUntil([this] { return !Active(kPopup); }, 12));
    EXPECT_EQ(game().Find("AdOverlay/RewardedVideo"), nullptr);
    EXPECT_FLOAT_EQ(Coins(), before + 100);
}

// The draw over the weights, as thresholds 1000 * running sum / total.
TEST(DailyRewardDraw, PicksTheFirstRowWhoseThresholdIsAboveTheDraw) {
    const std::vector<DailyRewardItem> rows = {
        {"coins", 50, 0.5f}, {"coins", 100, 0.3f}, {"hints", 30, 0.2f}};
    struct Case {
        int draw;
        const char* type;
        int count;
    };
    for (const Case& c :
         {Case{0, "coins", 50}, Case{499, "coins", 50}, Case{500, "coins", 100},
          Case{799, "coins", 100}, Case{800, "hints", 30}, Case{999, "hints", 30}}) {
        SCOPED_TRACE(c.draw);
        const DailyRewardItem item = DailyRewardViewController::Draw(rows, c.draw);
        EXPECT_EQ(item.type, c.type);
        EXPECT_EQ(item.count, c.count);
    }
    // All weights 0: no threshold is a number, row 0 is given.
    const std::vector<DailyRewardItem> zero = {{"hints", 5, 0}, {"coins", 9, 0}};
    EXPECT_EQ(DailyRewardViewController::Draw(zero, 0).count, 5);
    EXPECT_EQ(DailyRewardViewController::Draw(zero, 999).count, 5);
}

}  // namespace
