#pragma once
// The loading screen's completion counter, as the start-up work reports to it:
// a world service provided by the loading screen while it exists. The
// configuration fetch and the player-data pull each report their end once;
// the loading screen counts each of them at most once.
enum class LoadingStep { Configuration, PlayerData };

class ILoadingProgress {
  public:
    virtual ~ILoadingProgress() = default;
    virtual void AddLoadingCompleteFlag(LoadingStep step) = 0;
};
