#pragma once
// The developer panel: buttons that grant coins, show an interstitial,
// unlock every level, step the wallpaper, reveal a word, step levels up and
// down, and take the panel away. Its object is active exactly when
// GameConfig::TestMode is on (the developer switch of the command line or
// the environment), fixed when it is created; players never see it.
//
//   Add100000Coin       - 500 coins;
//   PlayInterisitalAD   - an interstitial when the ad manager has one ready;
//   UnlockToLastLevel   - the unlocked level becomes the language's last;
//   ChangeBackground    - GameConfig::bgindex steps through the wallpapers
//                         (the first press gives 0); in developer mode it
//                         takes the place of the level's own wallpaper;
//   HintAWord           - the board's developer auto-select;
//   NextLevel           - below the last level: one level on, 500 coins, and
//                         the play screen; at the last level nothing;
//   PreviousLevel       - above level 1: one level back and the play screen;
//                         at level 1 nothing;
//   RemoveSelection     - destroys the objects of `selection` 0.5 s later.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class TestMode : public engine::Component {
  public:
    static constexpr float kCoins = 500;
    static constexpr float kRemoveDelay = 0.5f;

    std::vector<engine::ObjectId> selection;

    void Awake() override;

    void Add100000Coin();
    void PlayInterisitalAD();
    void UnlockToLastLevel();
    void ChangeBackground();
    void HintAWord();
    void NextLevel();
    void PreviousLevel();
    void RemoveSelection();

  private:
    // Plays the level of `order` (1-based).
    void PlayLevel(int order);
};
