/*
 * Runs the home screen's appearing and leaving: wallpaper, fades and the objects that wait for the
 * screen to be presented. Awake publishes the controller to the scene manager, and Start sets the
 * wallpaper and schedules the launch popup. ViewWillAppear sets the wallpaper again, since the
 * last played level may have changed, and restarts the waiting objects; ViewWillDisappear fades
 * out and has them switched off.
 */
#include "screens/home/HomeViewController.h"

#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

void HomeViewController::Awake() {
    SingleInstance<HomeViewController>::Awake();
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->PublishController(SceneType::Home, this);
    }
}

void HomeViewController::Start() {
    setHomeBackground();
    if (UIViewController* root = UIViewController::Instance) {
        // The delayed call is placed on the root, the same object that its callback uses, and not
        // on this view.
        root->Invoke("TryShowPopupViewOnLaunch", kLaunchPopupDelay,
                     [root] { root->TryShowPopupViewOnLaunch(); });
    }
}

void HomeViewController::ViewWillAppear() {
    FadeIn(*this, 0);
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->HideBackgroundCanvas();
    }
    setHomeBackground();
    EnableAllWaitForPresentObjects();
    onViewWillAppear.Raise();
}

void HomeViewController::ViewWillDisappear() {
    // The waiting objects are switched off in the callback given to FadeOut, and the first one's
    // image is made transparent there. The leaving event is raised outside that callback, so
    // listeners must not assume the objects are already off.
    FadeOut(*this, [this] {
        DisableAllWaitForPresentObjects();
        if (!waitForPresentObjects.empty()) {
            engine::GameObject* first = world().Get(waitForPresentObjects.front());
            auto* image = first ? first->GetComponent<engine::ui::Image>() : nullptr;
            if (image) image->SetAlpha(0);
        }
    });
    onViewWillDisAppear.Raise();
}

void HomeViewController::setHomeBackground() {
    engine::GameObject* object = world().Get(bgimg);
    auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    // Without game data the default level chooses the wallpaper. An index of 3 gives the path
    // "bg/wallpaper3".
    const int last =
        GameData::Instance ? GameData::Instance->LastPlayingLevelOrder() : GameData::kDefaultLevel;
    // White shows the sprite without a tint left over from an earlier colour.
    image->color = engine::Color::white();
    image->SetSpritePath(engine::Format("bg/wallpaper{0}", BackgroundControl::bgIdxByLevel(last)));
}

void HomeViewController::ResetCanvasGroupAlpha() {
    if (auto* group = Group(*this)) group->alpha = 1;
}

void HomeViewController::EnableAllWaitForPresentObjects() {
    for (engine::ObjectId id : waitForPresentObjects) {
        engine::GameObject* object = world().Get(id);
        if (!object) continue;
        // Switching off first makes an object that is already active go through its enabling
        // again; SetActive(true) alone would change nothing for it.
        object->SetActive(false);
        object->SetActive(true);
    }
}

void HomeViewController::DisableAllWaitForPresentObjects() {
    for (engine::ObjectId id : waitForPresentObjects) {
        if (engine::GameObject* object = world().Get(id)) object->SetActive(false);
    }
}
