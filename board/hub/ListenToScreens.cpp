#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/GestureController.h"
#include "board/hub/ScreenNotifications.h"
#include "board/label/PickupLetterTextController.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/World.h"

namespace {

using TextEvent = engine::Event<const std::string&>;
constexpr int kAfterScreen = ScreenNotifications::kAfterScreen;

// Every component of type T in the world, active or not, that does not yet
// hear `event`; none when the event is not given. So a second call wires only
// the components made since the first.
template <class T, class Event>
std::vector<T*> Unwired(engine::World& world, Event* event) {
    std::vector<T*> out;
    if (!event) return out;
    for (T* component : world.FindObjectsOfType<T>(true)) {
        if (!event->HasListenerOwnedBy(component)) out.push_back(component);
    }
    return out;
}

// A listener that acts only while its component is active and enabled.
template <class C, class F>
auto WhileEnabled(C* component, F call) {
    return [component, call](const auto&... args) {
        if (component->isActiveAndEnabled()) call(args...);
    };
}

void ViewWillAppear(engine::World& world, engine::Event<>* event) {
    for (LineColor* colors : Unwired<LineColor>(world, event))
        event->Add(colors, [] { LineColor::OnLevelInit(); }, kAfterScreen);
    for (LinesController* lines : Unwired<LinesController>(world, event))
        event->Add(lines, [lines] { lines->LoseLine(); }, kAfterScreen);
    for (WordBlocksLetterLayout* board : Unwired<WordBlocksLetterLayout>(world, event)) {
        event->Add(board, [board] { board->GameInit(); }, kAfterScreen);
        event->Add(board, [board] { board->EnterAnim(); }, kAfterScreen);
    }
}

void ViewWillDisappear(engine::World& world, engine::Event<>* event) {
    for (PickupedLetterHandler* picker : Unwired<PickupedLetterHandler>(world, event))
        event->Add(picker, [picker] { picker->cleanWords(); }, kAfterScreen);
    for (LinesController* lines : Unwired<LinesController>(world, event))
        event->Add(lines, [lines] { lines->Complete(); }, kAfterScreen);
    for (PickupLetterTextController* label : Unwired<PickupLetterTextController>(world, event))
        event->Add(label, [label] { label->OnViewWillDisappear(); }, kAfterScreen);
    for (GestureController* gate : Unwired<GestureController>(world, event))
        event->Add(gate, [gate] { gate->OnViewWillDisappear(); }, kAfterScreen);
    for (WordBlocksLetterLayout* board : Unwired<WordBlocksLetterLayout>(world, event))
        event->Add(board, [board] { board->ExitAnim(); }, kAfterScreen);
}

// One board call per event, for every board controller.
void BoardCall(engine::World& world, engine::Event<>* event,
               void (WordBlocksLetterLayout::*call)()) {
    for (WordBlocksLetterLayout* board : Unwired<WordBlocksLetterLayout>(world, event))
        event->Add(board, [board, call] { (board->*call)(); }, kAfterScreen);
}

void PopupOnScreen(engine::World& world, engine::Event<>* event) {
    for (PickupedLetterHandler* picker : Unwired<PickupedLetterHandler>(world, event))
        event->Add(picker, WhileEnabled(picker, [picker] { picker->onSwipeInterrupt(); }));
    for (PickupLetterTextController* label : Unwired<PickupLetterTextController>(world, event))
        event->Add(label, WhileEnabled(label, [label] { label->onSwipeInterrupt(); }));
    for (GestureController* gate : Unwired<GestureController>(world, event))
        event->Add(gate, WhileEnabled(gate, [gate] { gate->onPopupViewOnScreen(); }));
}

void PopupClear(engine::World& world, engine::Event<>* event) {
    for (GestureController* gate : Unwired<GestureController>(world, event))
        event->Add(gate, WhileEnabled(gate, [gate] { gate->onPopupViewClear(); }));
}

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
