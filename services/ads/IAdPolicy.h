#pragma once
// The ad policy as the screens reach it: a world service of the ad controller.
// Without it no ad is ever due: no banner, no interstitial, no rewarded video.
//   ShouldShowBannerAD()   - whether the banner is shown (banner layouts);
//   ResetBannerPosition()  - places the banner again (a resume from the background);
//   TryShowPauseAD()       - the interstitial of a resume that the game did not cause;
//   TryShowInterstitalAD() - the interstitial after a completed level, when due;
//   rewardVideoReady()     - a rewarded video can be shown now (the shop, the
//                            video-for-coins dialog, the daily reward);
//   TryShowRewardVideo()   - shows a rewarded video when one is ready. Its
//                            outcome comes 0.5 s after it closes, on the main
//                            thread, as GUIEventHandler's onRewardVideoCompleted
//                            (watched to the reward) or onRewardVideoInterrupted
//                            (closed early, or the show failed). When no video
//                            is ready nothing is shown and no outcome follows.
class IAdPolicy {
  public:
    virtual ~IAdPolicy() = default;
    virtual bool ShouldShowBannerAD() = 0;
    virtual void ResetBannerPosition() = 0;
    virtual void TryShowPauseAD() = 0;
    virtual void TryShowInterstitalAD() = 0;
    virtual bool rewardVideoReady() = 0;
    virtual void TryShowRewardVideo() = 0;
};
