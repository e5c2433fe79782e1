#pragma once
// The daily reward popup, opened by the interface root on the first start of
// a new day. Before its first frame it draws one row of the configuration's
// daily-reward table (calculateDailyReward: weights by "prob", a whole draw
// 0 .. 999 against the running thresholds 1000 * sum(0..j) / total; row 0
// when no threshold is above the draw) and hands it to every gift box. The
// player picks a box; it opens and shows either "+count" coins or half-price
// hints for `count` minutes; the collect button then pays it. The video
// button asks the ad policy for a rewarded video instead: a completed video
// pays 2 * count - VideoRewardCoins here (the coin rules add VideoRewardCoins
// for every completed video, so the gain is 2 * count), an interrupted one
// pays count.
//
// A popup pays once: once its video was asked for it takes no collect, and
// once collected it asks for no video. A video button pressed while no video
// is ready is used up and the popup waits for the collect button. A table
// without rows shows no popup: it switches itself off before its first
// frame, without a reward. The back key (through the popup stack) and the
// close button destroy the popup without a reward.
//
// Scene references are object ids; a missing one leaves its step out.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "screens/root/IPopupView.h"
#include "state/config/ConfigRecords.h"

class DailyRewardBox;

class DailyRewardViewController : public engine::Component, public IPopupView {
  public:
    static constexpr float kDisableDelay = 1;

    DailyRewardItem dailyReward;
    std::vector<engine::ObjectId> candicateBoxs;
    engine::ObjectId selectedBoxs;
    engine::ObjectId msgText, rewardText;
    std::vector<engine::ObjectId> particleObjects;
    engine::ObjectId rotateCoinObject;  // with a canvas group; its rect moves
    engine::ObjectId halfPriceObject;   // with a canvas group; its rect scales
    engine::ObjectId halfPriceText, normalPriceText, halfPriceMessageText;
    engine::ObjectId WatchVideoBtnObject;
    engine::ObjectId CollectBtnRect;
    engine::ObjectId coinGeneratePlace, coinTarget, coinParticle;
    std::string coinTemplate;
    bool didClickCollect = false;
    bool didClickWatchVideo = false;
    float duration = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The draw over `rows` with the whole number r in 0 .. 999.
    static DailyRewardItem Draw(const std::vector<DailyRewardItem>& rows, int r);
    void calculateDailyReward();
    void PickABox(DailyRewardBox* box);
    void openGiftBox();
    void AfterOpenGiftBox();
    void ShowRotateCoin();
    void ShowHalfPriceObject();
    void HideParticle();
    void ShowButton();
    void TakeReward();
    void WatchVideo();
    void PlayCoinAnimation();
    void AnimateParticle();
    void PlayGetCoinAnimation();
    void StartHalfPriceHint();
    void DisableSelf();
    void CloseView() override;

    // A reward was paid (or the video that pays it is under way).
    bool granted() const { return granted_; }

  private:
    void OnVideoOutcome(bool completed);
    void StopListeningToVideo();
    void FadeOutSelectedBox();
    DailyRewardBox* Box(engine::ObjectId id) const;

    bool granted_ = false;
    bool videoRequested_ = false;
    bool listening_ = false;
};
