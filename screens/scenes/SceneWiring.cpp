/*
 * Joins the board and the screens through events, so that neither side has to call the other
 * directly. One function collects the addresses of the screens' events for the board to listen to;
 * the other two add listeners to the board's events that call into the screens. The lambdas hold
 * plain pointers, and each is registered with the component it calls as its owner, which ties the
 * listener to that component's life.
 */
#include "screens/scenes/SceneWiring.h"

#include "board/hub/GameController.h"
#include "board/hub/GameEventController.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "screens/guide/GuideViewController.h"
#include "screens/play/BonusWordBtn.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"

namespace screens {

// The result points at the events inside the three components and copies none of them, so it can
// be used only as long as those components exist.
ScreenNotifications NotificationsOf(PlayGameViewController* play, UIViewController* root,
                                    GuideViewController* guides) {
    // The fields of a null argument are left as ScreenNotifications initialises them.
    ScreenNotifications n;
    if (play) {
        n.onViewWillAppear = &play->onViewWillAppear;
        n.onViewWillDisAppear = &play->onViewWillDisAppear;
        n.handleShuffleEvent = &play->handleShuffleEvent;
        n.handleHintEvent = &play->handleHintEvent;
        n.handleFanEvent = &play->handleFanEvent;
        n.selectNewLetter = &play->selectNewLetter;
    }
    if (root) {
        n.onPopupViewOnScreen = &root->onPopupViewOnScreen;
        n.onPopupViewClear = &root->onPopupViewClear;
    }
    if (guides) {
        n.onGuideViewPresent = &guides->onGuideViewPresent;
        n.onGuideViewDismiss = &guides->onGuideViewDismiss;
    }
    return n;
}

// Each block needs both of its ends, so a missing object drops only the links that involve it:
// without a manager, for example, the failed tools still open the shop.
void ScreensHearBoard(GameEventController* hub, GameController* controller, UIViewController* root,
                      ApplicationSceneManager* manager) {
    if (hub && root) {
        // One handler serves all three tools. It captures the root pointer by value, so the copies
        // held by the events stay usable after this function returns.
        const auto showShop = [root] { root->ShowIAPViewOnCoinNotEnough(); };
        hub->OnFailToHint.Add(root, showShop);
        hub->OnFailToFan.Add(root, showShop);
        hub->OnFailToShuffle.Add(root, showShop);
        // Added before the manager's listener on the same event further down; keep this order,
        // since the buttons are to be locked before the level is marked completed.
        hub->onWordCollectCompleted.Add(root, [root] { root->disableButtonOnGameComplete(); });
    }
    if (hub && manager) {
        hub->onWordCollectCompleted.Add(manager, [manager] { manager->OnLevelCompleted(); });
        hub->onWordAnimPlaying.Add(manager, [manager] { manager->OnWordAnimPlaying(); });
        hub->onWordAnimStop.Add(manager, [manager] { manager->OnWordAnimStop(); });
    }
    // This link comes from the board controller and not from the hub, so it is made even when the
    // hub is null.
    if (controller && manager) {
        controller->onCompleteSceneDue.Add(manager,
                                           [manager] { manager->SwitchToCompleteGameScene(); });
    }
}

void BonusButtonHearsVerdict(PickupedLetterHandler* verdict, BonusWordBtn* button) {
    if (!verdict || !button) return;
    // The button needs only the fact of a new word here, so the word is dropped; the repeated-word
    // listener below passes it on.
    verdict->onPickupNewDictionaryWord.Add(button,
                                           [button](const std::string&) { button->FoundNewBonusWord(); });
    verdict->onPickupExistedDictionaryWord.Add(
        button, [button](const std::string& word) { button->BonusWordAlreadyExist(word); });
}

}  // namespace screens
