#include "screens/shell/SelectChapterViewController.h"

#include "platform/engine/World.h"
#include "screens/shell/ApplicationSceneManager.h"

void SelectChapterViewController::Awake() {
    SingleInstance<SelectChapterViewController>::Awake();
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->PublishController(SceneType::ChapterSelect, this);
    }
    Invoke("HideChapterSelectCanvas", kHideCanvasDelay, [this] { HideChapterSelectCanvas(); });
}

void SelectChapterViewController::ViewWillAppear() {
    if (ApplicationSceneManager::Instance)
        ApplicationSceneManager::Instance->HideBackgroundCanvas();
    FadeInCanvasGroup(*this, kAppearDelay);
}

void SelectChapterViewController::ViewWillDisappear() {
    FadeOutCanvasGroup(*this);
}

void SelectChapterViewController::HideChapterSelectCanvas() {
    if (isShown()) return;
    if (engine::GameObject* object = world().Get(CanvasObject)) object->SetActive(false);
}
