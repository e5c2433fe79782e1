#include "screens/shell/PlayStateMachine.h"

#include "board/hub/ScreenHooks.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "screens/shell/ShellServices.h"

void PlayStateMachine::OnBackBtnTap() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToHomeScene();
    }
}

void PlayStateMachine::OnDictionaryBtnTap() {
    if (auto* dic = dynamic_cast<IDic*>(viewController())) dic->OnDictionaryBtnTap();
}

void PlayStateMachine::OnBonusWordBtnTap() {
    if (auto* bonus = dynamic_cast<IBonusWords*>(viewController())) bonus->OnBonusWordBtnTap();
}

void PlayStateMachine::OnHintBtnTap() {
    ScreenEvents::handleHintEvent.Raise();
}

void PlayStateMachine::OnShuffleBtnTap() {
    ScreenEvents::handleShuffleEvent.Raise();
}

void PlayStateMachine::OnFanBtnTap() {
    ScreenEvents::handleFanEvent.Raise();
}

void PlayStateMachine::OnVideoBtnTap() {
    ShellServices::Call(ShellServices::showRewardAd);
}
