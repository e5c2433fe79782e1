#pragma once
// The shop state: no controller, and back does nothing.
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/UISceneStateMachine.h"

class IAPStateMachine : public UISceneStateMachine, public IBack {
  public:
    IAPStateMachine() : UISceneStateMachine(SceneType::IAP, nullptr) {}

    void OnBackBtnTap() override {}
};
