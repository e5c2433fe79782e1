#pragma once
// A walk through everything the game shows, for the checks that hold every
// screen to the same rules (its art exists, its texts are readable): the
// loading scene, the first day's daily reward, home, every popup of the popup
// canvas, the chapter and level lists, level 1 in play with its tutorial and
// without, the level-complete screen with every guide panel over it, and the
// word-search board with the developer panel. At every stop the game has settled and the
// visitor is called with the stop's name.
#include <functional>
#include <string>

#include "screens/support/GameFixture.h"

namespace screens_test {

class SceneTour : public GameFixture {
  protected:
    using Visit = std::function<void(const std::string& stop)>;

    // The letter-block game from the loading scene to level complete.
    void TourLetterBlocks(const Visit& visit);
    // Level 1 in play without its tutorial, a word found (after a first run).
    void TourPlay(const Visit& visit);
    // The word-search board of level 1 with the developer panel on.
    void TourSearchBoard(const Visit& visit);
    // All three, a restart between them.
    void TourAll(const Visit& visit);

  private:
    // From the loading scene to home, past the daily reward if it comes.
    void ReachHomeAgain();
    // Home's play button, until the level is in play.
    void PressPlay();
};

}  // namespace screens_test
