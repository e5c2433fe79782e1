#pragma once
// The player-data sync with the game's server, as the rest of the game reaches
// it: a world service (World::Provide / Find). Callers cope with its absence:
// without a sync nothing is sent and a pull counts as ended at once.
//   PullData(isFirstIn, done) - the pull at start-up, beside the configuration
//                               download; `done` runs once, when the pull has
//                               ended, well or not. `isFirstIn`: a first launch.
//   SynchronizeData()         - one trigger of the update throttle (a change of
//                               the coin balance, an entry into the play state).
#include <functional>

class IPlayerDataSync {
  public:
    virtual ~IPlayerDataSync() = default;
    virtual void PullData(bool isFirstIn, std::function<void()> done) = 0;
    virtual void SynchronizeData() = 0;
};
