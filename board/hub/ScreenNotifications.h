#pragma once
// The notifications of the screens that the board hears. Each is an event of
// the object above that raises it: the play screen (its appearance and its
// tool buttons), the interface root's popup stack and the guide presenter.
// The composition root hands them to ListenToScreens, which subscribes the
// board's components of the world to them, each listener owned by its
// component, in the order the board needs:
//   onViewWillAppear    - LineColor::OnLevelInit, LinesController::LoseLine (old
//                         marks back before a restored board draws its own),
//                         WordBlocksLetterLayout::GameInit, then EnterAnim, each
//                         at its ViewWillAppearOrder;
//   onViewWillDisAppear - PickupedLetterHandler::cleanWords,
//                         LinesController::Complete, the picked-word label, the
//                         touch gate, WordBlocksLetterLayout::ExitAnim;
//   handleShuffleEvent, handleHintEvent, handleFanEvent - the board's shuffle,
//                         letter hint and whole-word reveal;
//   selectNewLetter     - WordBlocksLetterLayout::SelectNewLetter;
//   onPopupViewOnScreen - the drag verdict, the label and the gate;
//   onPopupViewClear    - the gate;
//   onGuideViewPresent  - the drag verdict, the label and the gate;
//   onGuideViewDismiss  - the label and the gate.
// Popup and guide listeners act only while their component is active and
// enabled. The play screen's listeners take kAfterScreen, so that they run
// after the play screen's own listeners (which place the board's panel).
// Events left null are not heard. A component that already hears an event is
// not wired to it again, so calling ListenToScreens once more wires only the
// components made since.
#include <string>

#include "platform/engine/Event.h"

namespace engine {
class World;
}

// The board's listeners of the play view's will-appear, in the order the level
// start needs, whoever subscribes first (all after the play screen's own):
//   Colors    - LineColor::OnLevelInit (the free colours rebuilt);
//   Marks     - LinesController::LoseLine (old marks back to the pool);
//   Layout    - the board's level start with its restored marks
//               (WordBlocksLetterLayout::GameInit, LetterTray::LayoutLetterAtTray);
//   EnterAnim - the board's enter animation;
//   List      - the word-search target-word list, filled from the grid just laid out.
struct ViewWillAppearOrder {
    static constexpr int Colors = 100;
    static constexpr int Marks = 110;
    static constexpr int Layout = 120;
    static constexpr int EnterAnim = 130;
    static constexpr int List = 140;
};

struct ScreenNotifications {
    static constexpr int kAfterScreen = 100;

    engine::Event<>* onViewWillAppear = nullptr;
    engine::Event<>* onViewWillDisAppear = nullptr;
    engine::Event<>* handleShuffleEvent = nullptr;
    engine::Event<>* handleHintEvent = nullptr;
    engine::Event<>* handleFanEvent = nullptr;
    engine::Event<>* selectNewLetter = nullptr;
    engine::Event<>* onPopupViewOnScreen = nullptr;
    engine::Event<>* onPopupViewClear = nullptr;
    engine::Event<const std::string&>* onGuideViewPresent = nullptr;
    engine::Event<const std::string&>* onGuideViewDismiss = nullptr;
};

void ListenToScreens(engine::World& world, const ScreenNotifications& screens);
