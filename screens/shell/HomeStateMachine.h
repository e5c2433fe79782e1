#pragma once
// The home state: the back key (or back button) quits the game, unless a
// switch is still settling.
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/UISceneStateMachine.h"

class HomeStateMachine : public UISceneStateMachine, public IInvite, public IBack {
  public:
    HomeStateMachine() : UISceneStateMachine(SceneType::Home, nullptr) {}

    void OnInviteBtnTap() override {}
    void OnBackBtnTap() override;
};
