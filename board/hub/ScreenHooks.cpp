/*
 * Empties the static hooks and events at a world's teardown, so that callbacks holding objects of
 * that world do not carry over into the next.
 */
#include "board/hub/ScreenHooks.h"

#include "platform/engine/ResetRegistry.h"

void ScreenHooks::EnsureResetRegistered() {
    // A function-local static is initialised on the first call only, so later calls add no second
    // reset.
    static const bool registered = engine::ResetRegistry::Add("board:ScreenHooks", [] {
        ScreenHooks::Reset();
        ScreenEvents::Reset();
    });
    (void)registered;
}

// The list is kept by hand: a new hook must be added here too, or it survives the teardown.
void ScreenHooks::Reset() {
    ShowIAPViewOnCoinNotEnough = nullptr;
    disableButtonOnGameComplete = nullptr;
    OnLevelCompleted = nullptr;
    SwitchToCompleteGameScene = nullptr;
    OnWordAnimPlaying = nullptr;
    OnWordAnimStop = nullptr;
}

void ScreenEvents::Reset() {
    onPopupViewOnScreen.Clear();
    onPopupViewClear.Clear();
    onGuideViewPresent.Clear();
    onGuideViewDismiss.Clear();
    onViewWillAppear.Clear();
    onViewWillDisAppear.Clear();
    handleShuffleEvent.Clear();
    handleHintEvent.Clear();
    handleFanEvent.Clear();
    selectNewLetter.Clear();
}
