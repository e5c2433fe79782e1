#pragma once
// What the ad manager needs of the application shell above it: a world
// service of the shell. Without it no pause is marked as the game's own and
// the play screen counts as not up (the video button stays hidden).
//   MarkPauseByAd() - the coming pause of the application is the game's own
//                     (an ad is about to cover it), so its resume shows no
//                     pause interstitial;
//   InGame()        - the play screen is the requested screen.
class IAdShell {
  public:
    virtual ~IAdShell() = default;
    virtual void MarkPauseByAd() = 0;
    virtual bool InGame() = 0;
};
