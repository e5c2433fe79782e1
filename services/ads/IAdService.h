#pragma once
// The ad wiring as the screens reach it: a world service of the ad manager.
// Without it there are no ads: no banner (height 0), no rewarded video, no
// video button to hide.
//   UIBannerAdHeight()      - the screen height in pixels that the banner
//                             takes, which banner layouts leave free;
//   showRewardAd()          - shows a rewarded video (the play state's video button);
//   hideVideoBtn()          - hides the play screen's rewarded-video button (every
//                             switch to a state other than play);
//   isInterstitialADReady() - an interstitial can be shown now;
//   showInterstitialAd()    - shows it without the policy's rules (the
//                             developer panel); true when a show started.
class IAdService {
  public:
    virtual ~IAdService() = default;
    virtual float UIBannerAdHeight() = 0;
    virtual void showRewardAd() = 0;
    virtual void hideVideoBtn() = 0;
    virtual bool isInterstitialADReady() = 0;
    virtual bool showInterstitialAd() = 0;
};
