#pragma once
// The app-wide event hub. Each method raises its event when it has listeners.
// The ad manager calls RewardVideoCompleted / RewardVideoInterrupted as timed
// calls by those names on the hub's object.
#include "platform/engine/Event.h"
#include "toolkit/singleton/SingleInstance.h"

class GUIEventHandler : public SingleInstance<GUIEventHandler> {
  public:
    engine::Event<> onEnterPlayGameView;
    engine::Event<> onRewardVideoCompleted;
    engine::Event<> onRewardVideoInterrupted;
    engine::Event<> onRateViewDisplay;
    engine::Event<> onRateCompleted;
    engine::Event<> onBannerADAboutToShow;
    engine::Event<> onFinishSeriesAtChapterSelectPage;
    engine::Event<> onInterstitialCompleted;
    engine::Event<> onFeedbackCompleted;
    engine::Event<> testOnAdHeightChange;

    void EnterPlayGameView() { onEnterPlayGameView.Raise(); }
    void RewardVideoCompleted() { onRewardVideoCompleted.Raise(); }
    void RewardVideoInterrupted() { onRewardVideoInterrupted.Raise(); }
    void DisplayRateView() { onRateViewDisplay.Raise(); }
    void RateCompleted() { onRateCompleted.Raise(); }
    void BannerADAboutToShow() { onBannerADAboutToShow.Raise(); }
    void FinishSeriesAtChapterSelectPage() { onFinishSeriesAtChapterSelectPage.Raise(); }
    void InterstitialCompleted() { onInterstitialCompleted.Raise(); }
    void FeedbackCompleted() { onFeedbackCompleted.Raise(); }
    void TestAdHeightChange() { testOnAdHeightChange.Raise(); }
};
