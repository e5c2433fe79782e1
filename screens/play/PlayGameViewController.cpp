/*
 * Relays the play screen's appearance and button taps, and holds no game logic itself. A tap
 * raises an event, opens a dictionary through the interface root, or does both. Awake publishes
 * the object to the scene manager as the GamePlay controller.
 */
#include "screens/play/PlayGameViewController.h"

#include "platform/engine/World.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"

void PlayGameViewController::Awake() {
    SingleInstance<PlayGameViewController>::Awake();
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->PublishController(SceneType::GamePlay, this);
    }
}

void PlayGameViewController::ViewWillAppear() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->ShowBackgroundCanvas();
    }
    FadeIn(*this, 0);
    // PlayGameView listens to this event and refreshes its wallpaper, panel and caption each time.
    onViewWillAppear.Raise();
}

void PlayGameViewController::ViewWillDisappear() {
    FadeOut(*this);
    onViewWillDisAppear.Raise();
}

void PlayGameViewController::OnDictionaryBtnTap() {
    if (UIViewController* root = UIViewController::Instance) root->OpenMainDictionary();
}

void PlayGameViewController::OnBonusWordBtnTap() {
    if (UIViewController* root = UIViewController::Instance) root->OpenBonusWordDictionary();
    // Raised even when there is no interface root to open the dictionary, so listeners hear of the
    // tap either way.
    handleBonusViewEvent.Raise();
}

void PlayGameViewController::BonusView() {
    handleBonusViewEvent.Raise();
}

void PlayGameViewController::Shuffle() {
    handleShuffleEvent.Raise();
}

void PlayGameViewController::Hint() {
    handleHintEvent.Raise();
}

void PlayGameViewController::Fan() {
    handleFanEvent.Raise();
}

void PlayGameViewController::SelectNewLetter() {
    selectNewLetter.Raise();
}
