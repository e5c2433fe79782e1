/*
 * Turns each game event into one change of the balance: a price is read, multiplied where the
 * event has a size, and handed to Spend or Earn, which do nothing while no GameData exists. The
 * coin flight is only a display: the video reward is paid before it starts and does not wait for
 * any coin to arrive.
 */
#include "state/coins/PlayerCoinManager.h"

#include "platform/engine/World.h"
#include "state/app/GUIEventHandler.h"
#include "state/coins/CoinFlight.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"

namespace {

void Spend(float cost) {
    if (GameData* data = GameData::Instance) data->SpendCoin(cost);
}

void Earn(float increase) {
    if (GameData* data = GameData::Instance) data->GetCoin(increase);
}

const GameConfigValues& Prices() {
    return ConfigAccess::Values();
}

}  // namespace

void PlayerCoinManager::Start() {
    // The hub must exist by now; without one nothing is subscribed and Start does not try again.
    if (GUIEventHandler* hub = GUIEventHandler::Instance) {
        hub->onRewardVideoCompleted.Add(this, [this] { PlayerWatchRewardVideo(); });
    }
}

void PlayerCoinManager::PlayerUseAHint() {
    // A price of 100 with a multiplier of 1.5 charges 150.
    const float factor = GameData::Instance ? GameData::Instance->HintCostMultiply() : 1.0f;
    Spend(Prices().HintRequiredCoins * factor);
}

void PlayerCoinManager::PlayerUseAFan() {
    Spend(Prices().WholeWordCoins);
}

void PlayerCoinManager::PlayerUseAShuffle() {
    Spend(Prices().ShuffleCoins);
}

void PlayerCoinManager::PlayerFindBonusWord(int bonusWordCnt) {
    // The reward is per word: 3 words at 2 coins pay 6.
    Earn(Prices().BonusWordRewardCoins * static_cast<float>(bonusWordCnt));
}

void PlayerCoinManager::PlayerRevealStarWord(int starWordLength) {
    Earn(Prices().StarWordLetterRewardCoins * static_cast<float>(starWordLength));
}

void PlayerCoinManager::PlayerFinishChapter() {
    Earn(Prices().ChapterRewardCoins);
}

void PlayerCoinManager::PlayerWatchRewardVideo() {
    Earn(Prices().VideoRewardCoins);
    PlayCoinAnimation();
}

void PlayerCoinManager::PlayCoinAnimation() {
    engine::World& w = world();
    engine::GameObject* place = w.Get(coinGeneratePlace);
    engine::GameObject* parent = w.Get(playViewPlace);
    engine::GameObject* target = w.Get(coinTarget);
    // Leaving here costs only the animation; PlayerWatchRewardVideo has already paid.
    if (!place || !parent || !target || coinTemplate.empty()) return;
    CoinFlightSettings settings = CoinFlightSettings::Reference(kFlightSeconds);
    settings.parent = parent->transform();
    settings.generatePlace = place->transform();
    settings.target = target->transform();
    settings.coinTemplate = coinTemplate;
    CoinFlight::Play(settings);
}
