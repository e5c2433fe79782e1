/*
 * Supplies silent listeners and the routine forms of a client that has no ads. The routine forms
 * share one coroutine, so callers written for a real client still get their answer asynchronously.
 */
#include "services/ads/client/DummyConfigUtilityClient.h"

namespace ConfigUtility {
namespace {

// Takes the callback by value because the coroutine outlives the call that created it; an empty
// callback is skipped.
engine::Routine AnswerFalseNextFrame(BoolCallback callback) {
    co_await engine::NextFrame();
    if (callback) callback(false);
}

}  // namespace

void DummyConfigUtilityClient::initialize() {
    interadListener = std::make_shared<DummyInterstitialAdListener>();
    rewardListener = std::make_shared<DummyRewardVideoAdListener>();
    bannerListener = std::make_shared<DummyBannerAdListener>();
}

engine::Routine DummyConfigUtilityClient::IsBannerLoadedCo(BoolCallback callback) {
    return AnswerFalseNextFrame(std::move(callback));
}

engine::Routine DummyConfigUtilityClient::IsInterstitialLoadedCo(int, BoolCallback callback) {
    return AnswerFalseNextFrame(std::move(callback));
}

engine::Routine DummyConfigUtilityClient::ShowInterstitialCo(int, BoolCallback callback) {
    return AnswerFalseNextFrame(std::move(callback));
}

engine::Routine DummyConfigUtilityClient::IsRewardLoadedCo(BoolCallback callback) {
    return AnswerFalseNextFrame(std::move(callback));
}

engine::Routine DummyConfigUtilityClient::ShowRewardAdCo(BoolCallback callback) {
    return AnswerFalseNextFrame(std::move(callback));
}

}  // namespace ConfigUtility
