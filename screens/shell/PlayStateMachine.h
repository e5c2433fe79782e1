#pragma once
// The play state: back goes home; the tool buttons raise the play screen's
// tool events (PlayGameViewController), which the board hears; dictionary
// and bonus-word taps go to the play screen's controller; the video button
// asks the ad manager (IAdService) for a rewarded video.
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/UISceneStateMachine.h"

class PlayStateMachine : public UISceneStateMachine,
                         public IBack,
                         public IDic,
                         public IHint,
                         public IBonusWords,
                         public IShuffle,
                         public IVideo,
                         public IFan {
  public:
    PlayStateMachine() : UISceneStateMachine(SceneType::GamePlay, nullptr) {}

    void OnBackBtnTap() override;
    void OnDictionaryBtnTap() override;
    void OnHintBtnTap() override;
    void OnBonusWordBtnTap() override;
    void OnShuffleBtnTap() override;
    void OnVideoBtnTap() override;
    void OnFanBtnTap() override;
};
