#pragma once
// The board's seams to the screens layer, which lives above it and fills them.
//
// ScreenHooks: calls from the board up into the screens layer. An empty hook
// is skipped. The screens layer sets them when its objects are created:
//   ShowIAPViewOnCoinNotEnough  - UIViewController: a tool was refused for want
//                                 of coins; open the coin shop.
//   disableButtonOnGameComplete - UIViewController: the last word was found.
//   OnLevelCompleted            - ApplicationSceneManager: the last word was found.
//   SwitchToCompleteGameScene   - ApplicationSceneManager: go to the level-complete
//                                 state (GameController calls it 0.5 s after the
//                                 level completed).
//   OnWordAnimPlaying / OnWordAnimStop - ApplicationSceneManager: a found word's
//                                 animation started / ended (state switches wait).
//
// The in-level hub (GameEventController) adds the hub-side calls to these hooks
// at its Start, in the fixed order of the game, so the order does not depend on
// when the screens layer fills them.
//
// ScreenEvents: events of the screens layer that the board listens to. The
// screens layer raises them from its own events (UIViewController's popup
// stack, GuideViewController, PlayGameViewController):
//   onPopupViewOnScreen, onPopupViewClear  - a popup came up / every popup is gone
//   onGuideViewPresent, onGuideViewDismiss - a guide of the given type
//   onViewWillAppear, onViewWillDisAppear  - the play screen appears / leaves
//   handleShuffleEvent, handleHintEvent, handleFanEvent - play-screen tool buttons
//   selectNewLetter                        - a block joined the drag path; every
//                                            picked block recolours itself
// Listeners run in the order they were added. A world's teardown clears the
// hooks and the events.
#include <functional>
#include <string>

#include "platform/engine/Event.h"

struct ScreenHooks {
    static inline std::function<void()> ShowIAPViewOnCoinNotEnough;
    static inline std::function<void()> disableButtonOnGameComplete;
    static inline std::function<void()> OnLevelCompleted;
    static inline std::function<void()> SwitchToCompleteGameScene;
    static inline std::function<void()> OnWordAnimPlaying;
    static inline std::function<void()> OnWordAnimStop;

    // Calls a hook when it is set.
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static void Reset();
    // Registers the teardown reset of the hooks and the events (idempotent);
    // every board object that uses them calls it when it is created.
    static void EnsureResetRegistered();
};

struct ScreenEvents {
    static inline engine::Event<> onPopupViewOnScreen;
    static inline engine::Event<> onPopupViewClear;
    static inline engine::Event<const std::string&> onGuideViewPresent;
    static inline engine::Event<const std::string&> onGuideViewDismiss;
    static inline engine::Event<> onViewWillAppear;
    static inline engine::Event<> onViewWillDisAppear;
    static inline engine::Event<> handleShuffleEvent;
    static inline engine::Event<> handleHintEvent;
    static inline engine::Event<> handleFanEvent;
    static inline engine::Event<> selectNewLetter;

    // The play screen's SelectNewLetter: every picked block recolours itself.
    static void SelectNewLetter() { selectNewLetter.Raise(); }
    static void Reset();
};

// The first-play guides during which the board stays usable.
inline bool IsFirstPlayGuide(const std::string& type) {
    return type == "FirstEnterGame1" || type == "FirstEnterGame2";
}
