/*
 * Checks that each coin operation changes the balance in GameData by the price or reward set in
 * GameConfig. The fixture gives the player 100 coins and counts balance changes with a listener,
 * so tests see both the new amount and the number of steps it took. The last test follows a
 * finished reward video from the event hub through the payment to the flying coins.
 */
#include "state/coins/PlayerCoinManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/DateTime.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "state/app/GUIEventHandler.h"
#include "state/config/GameConfig.h"
#include "state/support/ProgressFixture.h"

namespace {

class PlayerCoinManagerTest : public state_test::ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        MakeState(10);
        config_ = Make("GameConfig")->AddComponent<GameConfig>();
        // The amounts all differ, so an operation that reads the wrong one ends at a wrong
        // balance.
        config_->HintRequiredCoins = 10;
        config_->WholeWordCoins = 30;
        config_->ShuffleCoins = 20;
        config_->BonusWordRewardCoins = 2;
        config_->StarWordLetterRewardCoins = 3;
        config_->ChapterRewardCoins = 50;
        config_->VideoRewardCoins = 25;
        coins_ = Make("PlayerCoinManager")->AddComponent<PlayerCoinManager>();
        data_->SetCoinBalance(100);
        // The listener is added after the opening balance is set, so that change is not counted.
        data_->onCoinBalanceChange.Add([this] { ++changes_; });
    }

    GameConfig* config_ = nullptr;
    PlayerCoinManager* coins_ = nullptr;
    int changes_ = 0;
};

TEST_F(PlayerCoinManagerTest, EachOperationChangesTheBalanceByItsPriceInOneChange) {
    struct Case {
        const char* name;
        std::function<void(PlayerCoinManager&)> call;
        bool halfPrice;
        float expected;
    };
    // The results are worked out from 100: a hint costs 10, or 5 at half price, while the fan
    // costs its full 30 even then. Three bonus words pay 3 * 2 = 6, and a star word of 4 letters
    // pays 4 * 3 = 12.
    const Case cases[] = {
        {"hint", [](PlayerCoinManager& m) { m.PlayerUseAHint(); }, false, 90},
        {"hint at half price", [](PlayerCoinManager& m) { m.PlayerUseAHint(); }, true, 95},
        {"fan ignores half price", [](PlayerCoinManager& m) { m.PlayerUseAFan(); }, true, 70},
        {"shuffle", [](PlayerCoinManager& m) { m.PlayerUseAShuffle(); }, false, 80},
        {"three bonus words", [](PlayerCoinManager& m) { m.PlayerFindBonusWord(3); }, false, 106},
        {"star word of 4", [](PlayerCoinManager& m) { m.PlayerRevealStarWord(4); }, false, 112},
        {"chapter", [](PlayerCoinManager& m) { m.PlayerFinishChapter(); }, false, 150},
        {"video", [](PlayerCoinManager& m) { m.PlayerWatchRewardVideo(); }, false, 125},
    };
    engine::FakeClock clock(engine::DateTime::Make(2026, 12, 27, 10, 0, 0));
    for (const Case& c : cases) {
        data_->SetCoinBalance(100);
        // Nothing in the loop ends the countdown, so the row for the full-price hint has to stand
        // before the first half-price row.
        if (c.halfPrice) data_->StartHalfPriceCountdown(1800);
        // Reset after the balance is put back to 100, so that only the operation itself is
        // counted.
        changes_ = 0;
        c.call(*coins_);
        EXPECT_EQ(data_->CoinBalance(), c.expected) << c.name;
        // Three bonus words, too, are paid in one change and not in three.
        EXPECT_EQ(changes_, 1) << c.name;
    }
}

TEST_F(PlayerCoinManagerTest, ABalanceBelowZeroIsStoredUnchanged) {
    data_->SetCoinBalance(5);
    coins_->PlayerUseAFan();
    // 5 - 30 = -25: the price is neither refused nor cut off at zero.
    EXPECT_EQ(data_->CoinBalance(), -25.0f);
    // Reopening the store shows that the negative amount was really saved and not just held in
    // memory.
    RestartStore();
    EXPECT_EQ(GameData::TryGetCoinBalance(), -25);
}

TEST_F(PlayerCoinManagerTest, PricesAreReadAtTheMomentOfTheCall) {
    coins_->PlayerUseAShuffle();
    config_->ShuffleCoins = 7;
    coins_->PlayerUseAShuffle();
    // 100 - 20 = 80 at the first price, then 80 - 7 = 73 at the new one; a price copied at
    // creation would give 60.
    EXPECT_EQ(data_->CoinBalance(), 73.0f);
}

TEST_F(PlayerCoinManagerTest, ACompletedVideoPaysAndFliesCoinsWhenTheSceneIsSet) {
    // The hub has to exist before the frame below, in which the manager subscribes to it.
    auto* hub = Make("GUIEventHandler")->AddComponent<GUIEventHandler>();
    world().RegisterTemplate("Test/Coin", [](engine::World& w, engine::Transform* parent) {
        engine::GameObject* coin = w.CreateUIObject("Coin", parent);
        coin->AddComponent<engine::ui::Image>();
        return coin;
    });
    engine::GameObject* root = world().CreateUIObject("Canvas");
    engine::GameObject* playView = world().CreateUIObject("PlayView", root->transform());
    // The scene references are kept as object ids, not as pointers.
    coins_->playViewPlace = playView->id();
    coins_->coinGeneratePlace = world().CreateUIObject("Place", root->transform())->id();
    coins_->coinTarget = world().CreateUIObject("Target", root->transform())->id();
    Frame();  // Start subscribes to the video event

    coins_->coinTemplate.clear();  // one reference missing: paid, but no flight
    hub->RewardVideoCompleted();
    EXPECT_EQ(data_->CoinBalance(), 125.0f);
    EXPECT_EQ(playView->transform()->childCount(), 0);

    coins_->coinTemplate = "Test/Coin";
    hub->RewardVideoCompleted();
    EXPECT_EQ(data_->CoinBalance(), 150.0f);
    // The coins hang under the play view as soon as the event has been raised, before any frame
    // runs.
    EXPECT_EQ(playView->transform()->childCount(), 5);
    // One second outlasts the flight and the short wait after it, so no coin may be left behind.
    Advance(1.0);
    EXPECT_EQ(playView->transform()->childCount(), 0);
}

}  // namespace
