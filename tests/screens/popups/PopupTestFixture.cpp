#include "screens/popups/PopupTestFixture.h"

#include "screens/shell/ApplicationSceneManager.h"
#include "services/ads/IAdPolicy.h"
#include "services/ads/IAdService.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"

namespace screens_test {

void PopupTestFixture::SetUp() {
    GameFixture::SetUp();
    ProvideServices();
}

void PopupTestFixture::TearDown() {
    GameFixture::TearDown();
}

void PopupTestFixture::ProvideServices() {
    world().Provide<engine::ILinkOpener>(&links_);
}

float PopupTestFixture::Coins() {
    return GameData::Instance ? GameData::Instance->CoinBalance() : 0;
}

void PopupTestFixture::ReachDailyReward(const std::vector<DailyRewardItem>& table) {
    // The configuration is parsed by then; the popup draws when home starts.
    // The fakes answer in place of the main scene's ad controller and manager.
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene([this, &table] {
        if (GameConfig::Instance) GameConfig::Instance->DailyReward = table;
        if (!fakeAds_) return;
        world().Provide<IAdPolicy>(&ads_);
        world().Provide<IAdService>(&ads_);
    }));
    ASSERT_NE(GameConfig::Instance, nullptr);
    game().Advance(2);
}

void PopupTestFixture::ReachHomeWithoutReward() {
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
    game().Advance(1);
    ASSERT_FALSE(Active("Popups/DailyReward"));
}

}  // namespace screens_test
