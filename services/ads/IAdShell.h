#pragma once
// What the ad manager needs of the application shell above it: a world
// service of the shell. Without it no pause is marked as the game's own and
// the play screen counts as not up (the video button stays hidden).
//   MarkNextPauseAsOwn() - the coming pause of the application is the game's
//                          own (an ad is about to cover it), so its resume
//                          shows no pause interstitial;
//   InGame()             - the play screen is the requested screen.
#include "services/app/IApplicationPause.h"

class IAdShell : public IApplicationPause {
  public:
    virtual bool InGame() = 0;
};
