#pragma once
// The application shell's pause handling, as the services reach it: a world
// service of the shell. Leaving the game for something it opened itself (an
// ad, the store page, the mail app) marks the pause that follows as the
// game's own, so that coming back shows no pause interstitial.
class IApplicationPause {
  public:
    virtual ~IApplicationPause() = default;
    virtual void MarkNextPauseAsOwn() = 0;
};
