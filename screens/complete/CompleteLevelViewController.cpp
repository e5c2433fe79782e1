#include "screens/complete/CompleteLevelViewController.h"

#include "platform/engine/World.h"
#include "screens/home/ScreenCanvasFade.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"

void CompleteLevelViewController::Awake() {
    SingleInstance<CompleteLevelViewController>::Awake();
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->PublishController(SceneType::GameComplete, this);
    }
    ScreenCanvasFade::SetActive(world(), canvas, false);
}

void CompleteLevelViewController::ViewWillAppear() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->ShowBackgroundCanvas();
    }
    ScreenCanvasFade::SetActive(world(), CanvasObject, true);
    ScreenCanvasFade::SetSortingOrder(world(), canvas, 1);
    onViewWillAppear.Raise();
}

void CompleteLevelViewController::ViewWillDisappear() {
    ScreenCanvasFade::SetSortingOrder(world(), canvas, 0);
    ScreenCanvasFade::SetActive(world(), CanvasObject, false);
    onViewWillDisAppear.Raise();
}

void CompleteLevelViewController::OnDictionaryBtnTap() {
    if (UIViewController* root = UIViewController::Instance) root->OpenMainDictionary();
}
