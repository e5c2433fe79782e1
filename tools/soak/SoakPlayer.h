#pragma once
// Plays levels one after the other as a player does: drags over the blocks of
// every word, waits for the level-complete screen, presses next, and times
// each level's start.
//
#include <functional>
#include <string>

#include "GameSession.h"
#include "SoakReport.h"

namespace soak {

class SoakPlayer {
  public:
    SoakPlayer(GameSession& session, SoakReport& report) : session_(session), report_(report) {}

    // Plays levels first..last of the `count` shipped ones (last 0: the
    // language's last), starting with the stored level when it lies in that
    // range. The number of levels played.
    int Play(int first, int last, int count);

  private:
    // Runs `start` and then frames until the play screen shows the level at
    // `order` laid out; the longest of those frames is the level's start.
    bool TimeStart(int order, const std::function<bool()>& start);
    bool NextFromComplete(int order);
    // From wherever the game is, by the home screen, to the level at `order`.
    bool JumpTo(int order);
    bool PlayLevel(const WordLevel& level);
    bool DragWord(int word);
    // Why the level at `order` did not show up on the play screen.
    std::string WhyNotStarted(int order) const;

    GameSession& session_;
    SoakReport& report_;
};

// Every word found from level 1 up to `found` words of level `order`.
long ProgressTotal(int order, int found);

}  // namespace soak
