/*
 * Carries out the chapter-select state: it binds the controller instance present at construction,
 * tells it directly that it will appear, and turns a back tap into a switch request to the scene
 * manager.
 */
#include "screens/shell/ChapterStateMachine.h"

#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "screens/shell/SelectChapterViewController.h"

ChapterStateMachine::ChapterStateMachine()
    : UISceneStateMachine(SceneType::ChapterSelect, SelectChapterViewController::Instance) {}

void ChapterStateMachine::Next() {
    if (IViewControllerDelegate* controller = viewController()) controller->ViewWillAppear();
}

void ChapterStateMachine::OnBackBtnTap() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToHomeScene();
    }
}
