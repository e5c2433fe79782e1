#include "screens/shell/SelectLevelViewController.h"

#include "screens/shell/ApplicationSceneManager.h"

void SelectLevelViewController::Awake() {
    SingleInstance<SelectLevelViewController>::Awake();
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->PublishController(SceneType::LevelSelect, this);
    }
}

void SelectLevelViewController::ViewWillAppear() {
    if (ApplicationSceneManager::Instance)
        ApplicationSceneManager::Instance->ShowBackgroundCanvas();
    FadeInCanvasGroup(*this, 0);
}

void SelectLevelViewController::ViewWillDisappear() {
    FadeOutCanvasGroup(*this);
}
