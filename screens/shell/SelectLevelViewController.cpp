#include "screens/shell/SelectLevelViewController.h"

#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/UISceneStateMachine.h"

void SelectLevelViewController::Awake() {
    SingleInstance<SelectLevelViewController>::Awake();
    UISceneStateMachine::SetControllerLookup(SceneType::LevelSelect,
                                             []() -> IViewControllerDelegate* { return Instance; });
}

void SelectLevelViewController::ViewWillAppear() {
    if (ApplicationSceneManager::Instance)
        ApplicationSceneManager::Instance->ShowBackgroundCanvas();
    FadeInCanvasGroup(*this, 0);
}

void SelectLevelViewController::ViewWillDisappear() {
    FadeOutCanvasGroup(*this);
}
