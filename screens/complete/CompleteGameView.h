#pragma once
// The level-complete screen's flow. Each time the view will appear it sets
// the wallpaper (not at a chapter end) and reveals `objects` one after
// another: for a new level with pauses of 0.1, 0.2 (then the brilliance
// update and 0.35), and 0.8 s; for a replayed level 0.1 s each. With element
// 3 (the next button) it reports the level passed, asks for an interstitial
// 0.5 s later and picks the next button's face.
//
// Continue() (the next button, one tap per entry):
//   new level at a chapter end - coin flight, chapter reward, "click", the
//                                rate check after 1 s, the next level after 0.55 s;
//   new level                  - the rate check after 0.5 s, the next level,
//                                "gotoplay", the play state;
//   replay at a chapter end    - hides the button, "click", chapter select;
//   replay                     - the next level, "gotoplay", the play state.
//
// The interstitial request goes to the world's ad policy (IAdPolicy), when
// there is one.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"

class CompleteLevelViewController;
class NextBtn;

class CompleteGameView : public engine::Component {
  public:
    static constexpr float kInterstitialDelay = 0.5f;
    static constexpr float kCheckBonusWordDelay = 0.8f;
    static constexpr int kNextButtonElement = 3;

    engine::ObjectId background;
    CompleteLevelViewController* controller = nullptr;  // the published one when unset
    std::vector<engine::ObjectId> objects;              // at least four; 3 holds the next button
    engine::ObjectId nextBtnObject;
    NextBtn* nextBtn = nullptr;

    void Start() override;
    void OnDisable() override;

    void prepareGameView();
    void Continue();
    void completeToNext();
    void RateCheck();
    void ShowCompleteView() {}
    void determineNextBtnAppearence();
    void determineBrilliancePointUpdate();
    void PlayCollectChapterCreditAnimation();
    void CheckBonusWord() {}
    void SetViewForNewCompleteLevel();
    void SetViewForEarlyCompletedLevel();

  private:
    engine::Routine NewLevelSequence();
    engine::Routine ReplaySequence();
    void Activate(size_t index, bool active = true);
    void GoToNextLevelAndPlay(bool withSound);
    void SetNextButtonInteractable(bool value);

    engine::RoutineId sequence_ = 0;
};
