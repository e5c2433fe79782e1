/*
 * Connects the word-search board's components to the play screen's events. HearScreens hands each
 * event to a helper that finds the components not yet listening to it and adds their callbacks,
 * with an order value where the sequence matters. Because of that filter HearScreens can run again
 * after new components appear without doubling the listeners added here. Keys are reached
 * separately, through their tray.
 */
#include "search_board/SearchBoardScreens.h"

#include "board/hub/ScreenListeners.h"
#include "platform/engine/World.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/older/GUILinePathOld.h"
#include "search_board/older/GameLetterGridCell.h"
#include "search_board/tray/LetterTray.h"

namespace search_board {
namespace {

using screen_listeners::Unwired;
using screen_listeners::WhileEnabled;
using Order = ViewWillAppearOrder;
using TextEvent = engine::Event<const std::string&>;
constexpr int kAfterScreen = ScreenNotifications::kAfterScreen;

// The three order values keep the layout, the entrance animation and the list filling in a fixed
// sequence among all listeners of the event, whatever order they were added in.
void ViewWillAppear(engine::World& world, engine::Event<>* event) {
    // Both callbacks of a tray are added in one pass: after the first Add the tray counts as
    // wired, so a second loop over Unwired for this event would leave it out.
    for (LetterTray* tray : Unwired<LetterTray>(world, event)) {
        event->Add(
            tray, [tray] { tray->LayoutLetterAtTray(); }, Order::Layout);
        event->Add(
            tray, [tray] { tray->EnterAnim(); }, Order::EnterAnim);
    }
    for (LetterGridLayout* list : Unwired<LetterGridLayout>(world, event))
        event->Add(
            list, [list] { list->FillForLevelInPlay(); }, Order::List);
    for (GUILinePathOld* line : Unwired<GUILinePathOld>(world, event))
        event->Add(
            line, [line] { line->SetLineColor(); }, kAfterScreen);
}

void ViewWillDisappear(engine::World& world, engine::Event<>* event) {
    for (LetterTray* tray : Unwired<LetterTray>(world, event))
        event->Add(
            tray, [tray] { tray->ExitAnim(); }, kAfterScreen);
    for (GameLetterGridCell* cell : Unwired<GameLetterGridCell>(world, event))
        event->Add(
            cell, [cell] { cell->ViewWillDisappear(); }, kAfterScreen);
}

void Tools(engine::World& world, const ScreenNotifications& screens) {
    for (LetterTray* tray : Unwired<LetterTray>(world, screens.handleFanEvent))
        screens.handleFanEvent->Add(
            tray, [tray] { tray->RemoveRandLetter(); }, kAfterScreen);
    for (LetterGridLayout* list : Unwired<LetterGridLayout>(world, screens.handleHintEvent)) {
        screens.handleHintEvent->Add(
            list, [list] { list->RandomRevealOneLetter(); }, kAfterScreen);
    }
}

void Popups(engine::World& world, const ScreenNotifications& screens) {
    engine::Event<>* shown = screens.onPopupViewOnScreen;
    // WhileEnabled wraps the callback so that a disabled line stays subscribed but does not reset;
    // it needs no new wiring when it is enabled again.
    for (GUILinePathOld* line : Unwired<GUILinePathOld>(world, shown))
        shown->Add(line, WhileEnabled(line, [line] { line->Reset(); }));
}

void Guides(engine::World& world, const ScreenNotifications& screens) {
    TextEvent* present = screens.onGuideViewPresent;
    TextEvent* dismiss = screens.onGuideViewDismiss;
    for (LetterTray* tray : Unwired<LetterTray>(world, present))
        present->Add(tray, [tray](const std::string& type) { tray->onGuideViewPresent(type); });
    for (LetterTray* tray : Unwired<LetterTray>(world, dismiss))
        dismiss->Add(tray, [tray](const std::string& type) { tray->onGuideViewDismiss(type); });
    // OnGuideViewPresent and onGuideViewPresent are two different methods, told apart only by the
    // case of the first letter. The first is called on every guide, the second only while the line
    // is enabled. Both must be added in this one pass, for the same reason as the tray's pair
    // above.
    for (GUILinePathOld* line : Unwired<GUILinePathOld>(world, present)) {
        present->Add(line, [line](const std::string& type) { line->OnGuideViewPresent(type); });
        present->Add(line, WhileEnabled(line, [line](const std::string& type) {
                         line->onGuideViewPresent(type);
                     }));
    }
    for (GUILinePathOld* line : Unwired<GUILinePathOld>(world, dismiss))
        dismiss->Add(line, [line](const std::string& type) { line->OnGuideViewDismiss(type); });
}

}  // namespace

void HearScreens(engine::World& world, const ScreenNotifications& screens) {
    ViewWillAppear(world, screens.onViewWillAppear);
    ViewWillDisappear(world, screens.onViewWillDisAppear);
    Tools(world, screens);
    Popups(world, screens);
    Guides(world, screens);
    // Runs for every tray found on each call, without the Unwired filter, so repeated calls reach
    // PassOnToKeys again.
    for (LetterTray* tray : world.FindObjectsOfType<LetterTray>(true))
        tray->PassOnToKeys(screens);
}

}  // namespace search_board
