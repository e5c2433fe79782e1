#pragma once
// The ad policy as the screens reach it: a world service of the ad controller.
// Without it no ad is ever due: no banner, no interstitial.
//   ShouldShowBannerAD()   - whether the banner is shown (banner layouts);
//   ResetBannerPosition()  - places the banner again (a resume from the background);
//   TryShowPauseAD()       - the interstitial of a resume that the game did not cause;
//   TryShowInterstitalAD() - the interstitial after a completed level, when due.
class IAdPolicy {
  public:
    virtual ~IAdPolicy() = default;
    virtual bool ShouldShowBannerAD() = 0;
    virtual void ResetBannerPosition() = 0;
    virtual void TryShowPauseAD() = 0;
    virtual void TryShowInterstitalAD() = 0;
};
