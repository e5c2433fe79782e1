/*
 * Routes the play screen's button taps to the objects that carry them out. Back becomes a switch
 * request, while dictionary and bonus-word taps go to the controller bound to this state. Hint,
 * shuffle and fan use the play controller's shared instance, and video looks up the ad service in
 * the current world.
 */
#include "screens/shell/PlayStateMachine.h"

#include "platform/engine/World.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "services/ads/IAdService.h"

void PlayStateMachine::OnBackBtnTap() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToHomeScene();
    }
}

void PlayStateMachine::OnDictionaryBtnTap() {
    // The cast gives null both without a controller and when the controller does not implement
    // IDic, and the tap is then ignored.
    if (auto* dic = dynamic_cast<IDic*>(viewController())) dic->OnDictionaryBtnTap();
}

void PlayStateMachine::OnBonusWordBtnTap() {
    if (auto* bonus = dynamic_cast<IBonusWords*>(viewController())) bonus->OnBonusWordBtnTap();
}

void PlayStateMachine::OnHintBtnTap() {
    if (PlayGameViewController* play = PlayGameViewController::Instance) play->Hint();
}

void PlayStateMachine::OnShuffleBtnTap() {
    if (PlayGameViewController* play = PlayGameViewController::Instance) play->Shuffle();
}

void PlayStateMachine::OnFanBtnTap() {
    if (PlayGameViewController* play = PlayGameViewController::Instance) play->Fan();
}

void PlayStateMachine::OnVideoBtnTap() {
    engine::World* world = engine::World::Current();
    if (IAdService* ads = world ? world->Find<IAdService>() : nullptr) ads->showRewardAd();
}
