#pragma once
// The level-select state: back goes to chapter select.
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/UISceneStateMachine.h"

class LevelStateMachine : public UISceneStateMachine, public IBack {
  public:
    LevelStateMachine();

    void OnBackBtnTap() override;
};
