/*
 * Publishes the level-select controller to the scene manager on creation and answers appear and
 * disappear calls with fades.
 */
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
    FadeIn(*this, 0);
    // FadeIn has already marked the screen shown, so listeners that ask isShown() get true.
    onViewWillAppear.Raise();
}

void SelectLevelViewController::ViewWillDisappear() {
    FadeOut(*this);
    onViewWillDisAppear.Raise();
}
