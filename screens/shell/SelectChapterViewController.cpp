/*
 * Publishes the chapter-select controller to the scene manager on creation, then answers the
 * state's appear and disappear calls with a fade followed by an event.
 */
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
    FadeIn(*this, kAppearDelay);
    onViewWillAppear.Raise();
}

void SelectChapterViewController::ViewWillDisappear() {
    FadeOut(*this);
    onViewWillDisAppear.Raise();
}

void SelectChapterViewController::HideChapterSelectCanvas() {
    // FadeIn marks the screen shown before its 0.1 s delay, so one that appears at 1.95 s stays on
    // when this runs at 2 s.
    if (!isShown()) SetScreenActive(*this, false);
}
