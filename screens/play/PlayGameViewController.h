#pragma once
// The play screen's controller (the GamePlay state's view controller) and
// the hub of the play screen's events. Appearing shows the background
// canvas, fades the screen in (sorting order 1 when done) and raises
// onViewWillAppear as the fade starts; disappearing fades it out (then order
// 0 and the screen switched off) and raises onViewWillDisAppear.
//
// The board hears these events through ScreenNotifications: the scene wiring
// subscribes its listeners after the play screen's own (kAfterScreen).
#include "platform/engine/Event.h"
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/FadingScreen.h"
#include "toolkit/singleton/SingleInstance.h"

class PlayGameViewController : public SingleInstance<PlayGameViewController>,
                               public FadingScreen,
                               public IDic,
                               public IBonusWords {
  public:
    engine::Event<> handleBonusViewEvent;
    engine::Event<> handleShuffleEvent;
    engine::Event<> handleHintEvent;
    engine::Event<> handleFanEvent;
    engine::Event<> selectNewLetter;

    void Awake() override;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void OnDictionaryBtnTap() override;
    void OnBonusWordBtnTap() override;

    void BonusView();
    void Shuffle();
    void Hint();
    void Fan();
    void SelectNewLetter();
};
