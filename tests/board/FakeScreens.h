#pragma once
// The screens' events that the board hears, for board tests without the
// screens layer. Each raise first wires the board's components of the world
// that do not hear these events yet (ListenToScreens, and alsoWire when set),
// as the scene wiring does, so components a test makes late are heard too.
#include <functional>
#include <string>

#include "board/hub/ScreenNotifications.h"
#include "platform/engine/Event.h"
#include "platform/engine/World.h"

namespace board_test {

class FakeScreens {
  public:
    engine::Event<> onViewWillAppear, onViewWillDisAppear;
    engine::Event<> handleShuffleEvent, handleHintEvent, handleFanEvent, selectNewLetter;
    engine::Event<> onPopupViewOnScreen, onPopupViewClear;
    engine::Event<const std::string&> onGuideViewPresent, onGuideViewDismiss;

    void ViewWillAppear() { Raise(onViewWillAppear); }
    void ViewWillDisappear() { Raise(onViewWillDisAppear); }
    void Shuffle() { Raise(handleShuffleEvent); }
    void Hint() { Raise(handleHintEvent); }
    void Fan() { Raise(handleFanEvent); }
    void PopupOnScreen() { Raise(onPopupViewOnScreen); }
    void PopupClear() { Raise(onPopupViewClear); }
    void GuidePresent(const std::string& type) {
        Wire();
        onGuideViewPresent.Raise(type);
    }
    void GuideDismiss(const std::string& type) {
        Wire();
        onGuideViewDismiss.Raise(type);
    }

    void Wire() {
        ScreenNotifications n;
        n.onViewWillAppear = &onViewWillAppear;
        n.onViewWillDisAppear = &onViewWillDisAppear;
        n.handleShuffleEvent = &handleShuffleEvent;
        n.handleHintEvent = &handleHintEvent;
        n.handleFanEvent = &handleFanEvent;
        n.selectNewLetter = &selectNewLetter;
        n.onPopupViewOnScreen = &onPopupViewOnScreen;
        n.onPopupViewClear = &onPopupViewClear;
        n.onGuideViewPresent = &onGuideViewPresent;
        n.onGuideViewDismiss = &onGuideViewDismiss;
        engine::World* world = engine::World::Current();
        if (!world) return;
        ListenToScreens(*world, n);
        if (alsoWire) alsoWire(*world, n);
    }

    // Wires a board of another layer to the same events (the word-search board).
    std::function<void(engine::World&, const ScreenNotifications&)> alsoWire;

  private:
    void Raise(engine::Event<>& event) {
        Wire();
        event.Raise();
    }
};

}  // namespace board_test
