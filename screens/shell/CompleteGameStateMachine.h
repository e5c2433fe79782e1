#pragma once
// The level-complete state: back does nothing; the dictionary tap goes to the
// screen's controller.
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "screens/shell/UISceneStateMachine.h"

class CompleteGameStateMachine : public UISceneStateMachine, public IDic, public IBack {
  public:
    CompleteGameStateMachine() : UISceneStateMachine(SceneType::GameComplete, nullptr) {}

    void OnDictionaryBtnTap() override {
        if (auto* dic = dynamic_cast<IDic*>(viewController())) dic->OnDictionaryBtnTap();
    }
    void OnBackBtnTap() override {}
};
