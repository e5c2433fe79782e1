/*
 * Switches the level-complete screen on and off and registers it with the scene manager under
 * GameComplete. Both transitions raise their event last, so listeners run when the canvas has
 * already been switched and sorted.
 */
#include "screens/complete/CompleteLevelViewController.h"

#include "platform/engine/World.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"

void CompleteLevelViewController::Awake() {
    SingleInstance<CompleteLevelViewController>::Awake();
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->PublishController(SceneType::GameComplete, this);
    }
    // Awake leaves the canvas object off, so nothing of the screen shows before the first
    // ViewWillAppear; a canvas id without an object is passed over.
    if (engine::GameObject* object = world().Get(canvas)) object->SetActive(false);
}

void CompleteLevelViewController::ViewWillAppear() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->ShowBackgroundCanvas();
    }
    SetScreenActive(*this, true);
    SetSortingOrder(*this, 1);
    onViewWillAppear.Raise();
}

void CompleteLevelViewController::ViewWillDisappear() {
    SetSortingOrder(*this, 0);
    SetScreenActive(*this, false);
    onViewWillDisAppear.Raise();
}

void CompleteLevelViewController::OnDictionaryBtnTap() {
    if (UIViewController* root = UIViewController::Instance) root->OpenMainDictionary();
}
