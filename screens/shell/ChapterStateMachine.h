#pragma once
// The chapter-select state: its controller is told at once that its view
// will appear; back goes home.
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/UISceneStateMachine.h"

class ChapterStateMachine : public UISceneStateMachine, public IBack {
  public:
    ChapterStateMachine();

    void Next() override;
    void OnBackBtnTap() override;
};
