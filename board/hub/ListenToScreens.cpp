/*
 * Subscribes the board's components to the events of the screens, with one helper for each kind of
 * event. Each helper asks Unwired for the components that do not yet listen to its event and adds
 * a listener owned by each. Play-screen listeners get an explicit order number, while popup and
 * guide listeners are wrapped so that they check their component's state at every raise. The
 * components must already exist in the world when ListenToScreens runs; those made later need
 * another call.
 */
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/GestureController.h"
#include "board/hub/ScreenListeners.h"
#include "board/hub/ScreenNotifications.h"
#include "board/label/PickupLetterTextController.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/World.h"

namespace {

using screen_listeners::Unwired;
using screen_listeners::WhileEnabled;
using TextEvent = engine::Event<const std::string&>;
// Same value as ViewWillAppearOrder::Colors, the lowest of the board's will-appear orders.
constexpr int kAfterScreen = ScreenNotifications::kAfterScreen;

// A listener of the play screen: after the screen's own listeners.
void AfterScreen(engine::Event<>* event, const engine::Component* owner,
                 std::function<void()> call) {
    event->Add(owner, std::move(call), kAfterScreen);
}

// The order numbers, not the sequence of these loops, decide who runs first: colours at 100, marks
// at 110, layout at 120, enter animation at 130.
void ViewWillAppear(engine::World& world, engine::Event<>* event) {
    using Order = ViewWillAppearOrder;
    for (LineColor* colors : Unwired<LineColor>(world, event))
        event->Add(
            colors, [] { LineColor::OnLevelInit(); }, Order::Colors);
    for (LinesController* lines : Unwired<LinesController>(world, event))
        event->Add(
            lines, [lines] { lines->LoseLine(); }, Order::Marks);
    // Both listeners are added in one pass on purpose. After the first Add the board counts as a
    // listener of this event, so a separate Unwired loop for EnterAnim would find no board left to
    // wire.
    for (WordBlocksLetterLayout* board : Unwired<WordBlocksLetterLayout>(world, event)) {
        event->Add(
            board, [board] { board->GameInit(); }, Order::Layout);
        event->Add(
            board, [board] { board->EnterAnim(); }, Order::EnterAnim);
    }
}

// All of these share one order number, so they run in the order they are added here. Moving a loop
// changes the sequence in which the board is taken down: the picked words are cleaned first and
// the exit animation comes last.
void ViewWillDisappear(engine::World& world, engine::Event<>* event) {
    for (PickupedLetterHandler* picker : Unwired<PickupedLetterHandler>(world, event))
        AfterScreen(event, picker, [picker] { picker->cleanWords(); });
    for (LinesController* lines : Unwired<LinesController>(world, event))
        AfterScreen(event, lines, [lines] { lines->Complete(); });
    for (PickupLetterTextController* label : Unwired<PickupLetterTextController>(world, event))
        AfterScreen(event, label, [label] { label->OnViewWillDisappear(); });
    for (GestureController* gate : Unwired<GestureController>(world, event))
        AfterScreen(event, gate, [gate] { gate->OnViewWillDisappear(); });
    for (WordBlocksLetterLayout* board : Unwired<WordBlocksLetterLayout>(world, event))
        AfterScreen(event, board, [board] { board->ExitAnim(); });
}

// One board call per event, for every board controller.
void BoardCall(engine::World& world, engine::Event<>* event,
               void (WordBlocksLetterLayout::*call)()) {
    // Unwired looks at one event at a time, so a board already wired to shuffle is still found for
    // hint, fan and letter selection.
    for (WordBlocksLetterLayout* board : Unwired<WordBlocksLetterLayout>(world, event))
        AfterScreen(event, board, [board, call] { (board->*call)(); });
}

// Disabled components are wired too. The enabled check is made when the popup event is raised, so
// a component switched on later starts to react without new wiring.
void PopupOnScreen(engine::World& world, engine::Event<>* event) {
    for (PickupedLetterHandler* picker : Unwired<PickupedLetterHandler>(world, event))
        event->Add(picker, WhileEnabled(picker, [picker] { picker->onSwipeInterrupt(); }));
    for (PickupLetterTextController* label : Unwired<PickupLetterTextController>(world, event))
        event->Add(label, WhileEnabled(label, [label] { label->onSwipeInterrupt(); }));
    for (GestureController* gate : Unwired<GestureController>(world, event))
        event->Add(gate, WhileEnabled(gate, [gate] { gate->onPopupViewOnScreen(); }));
}

// A gate that is disabled when the popups clear misses this call, but its own OnEnable resets the
// blocking flag.
void PopupClear(engine::World& world, engine::Event<>* event) {
    for (GestureController* gate : Unwired<GestureController>(world, event))
        event->Add(gate, WhileEnabled(gate, [gate] { gate->onPopupViewClear(); }));
}

// The guide type is handed on unfiltered; the gate itself decides that the first-play guides do
// not block.
void GuidePresent(engine::World& world, TextEvent* event) {
    for (PickupedLetterHandler* picker : Unwired<PickupedLetterHandler>(world, event)) {
        event->Add(picker, WhileEnabled(picker, [picker](const std::string& type) {
                       picker->onGuideViewPresent(type);
                   }));
    }
    for (PickupLetterTextController* label : Unwired<PickupLetterTextController>(world, event)) {
        event->Add(label, WhileEnabled(label, [label](const std::string& type) {
                       label->onGuideViewPresent(type);
                   }));
    }
    for (GestureController* gate : Unwired<GestureController>(world, event)) {
        event->Add(gate, WhileEnabled(gate, [gate](const std::string& type) {
                       gate->onGuideViewPresent(type);
                   }));
    }
}

// The picker is left out here: it hears a guide appear but not its dismissal.
void GuideDismiss(engine::World& world, TextEvent* event) {
    for (PickupLetterTextController* label : Unwired<PickupLetterTextController>(world, event)) {
        event->Add(label, WhileEnabled(label, [label](const std::string& type) {
                       label->onGuideViewDismiss(type);
                   }));
    }
    for (GestureController* gate : Unwired<GestureController>(world, event)) {
        event->Add(gate, WhileEnabled(gate, [gate](const std::string& type) {
                       gate->onGuideViewDismiss(type);
                   }));
    }
}

}  // namespace

// A null event is skipped, because Unwired then returns an empty list. Each field needs an event
// of its own: if shuffle and hint shared one, the hint call would find every board already
// listening and add nothing.
void ListenToScreens(engine::World& world, const ScreenNotifications& screens) {
    ViewWillAppear(world, screens.onViewWillAppear);
    ViewWillDisappear(world, screens.onViewWillDisAppear);
    BoardCall(world, screens.handleShuffleEvent, &WordBlocksLetterLayout::OnShuffleBtnClick);
    BoardCall(world, screens.handleHintEvent, &WordBlocksLetterLayout::RandomRevealOneLetter);
    BoardCall(world, screens.handleFanEvent, &WordBlocksLetterLayout::RandomRevealOneWord);
    BoardCall(world, screens.selectNewLetter, &WordBlocksLetterLayout::SelectNewLetter);
    PopupOnScreen(world, screens.onPopupViewOnScreen);
    PopupClear(world, screens.onPopupViewClear);
    GuidePresent(world, screens.onGuideViewPresent);
    GuideDismiss(world, screens.onGuideViewDismiss);
}
