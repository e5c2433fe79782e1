/*
 * Binds the level-select state to the controller instance present at construction, and passes back
 * taps to the scene manager as a switch request.
 */
#include "screens/shell/LevelStateMachine.h"

#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/SelectLevelViewController.h"

LevelStateMachine::LevelStateMachine()
    : UISceneStateMachine(SceneType::LevelSelect, SelectLevelViewController::Instance) {}

void LevelStateMachine::OnBackBtnTap() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToSelectChapterScene();
    }
}
