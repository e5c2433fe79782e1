#pragma once
// The word-search board's listeners of the screens' notifications (the same
// ScreenNotifications the letter-block board hears through ListenToScreens,
// which also wires the shared line colours, marks, touch gate and verdict):
//   onViewWillAppear    - LetterTray::LayoutLetterAtTray (Layout order, with the
//                         found words' strokes), LetterTray::EnterAnim
//                         (EnterAnim), LetterGridLayout::FillForLevelInPlay (List),
//                         GUILinePathOld::SetLineColor;
//   onViewWillDisAppear - LetterTray::ExitAnim, GameLetterGridCell::ViewWillDisappear
//                         and every key (through the tray);
//   handleFanEvent      - LetterTray::RemoveRandLetter;
//   handleHintEvent     - LetterGridLayout::RandomRevealOneLetter;
//   onPopupViewOnScreen - GUILinePathOld::Reset and every key;
//   onPopupViewClear    - every key;
//   onGuideViewPresent / onGuideViewDismiss - the tray, the older line and
//                         every key.
// Popup and guide listeners act only while their component is enabled. A
// component that already hears an event is not wired to it again.
#include "board/hub/ScreenNotifications.h"

namespace engine {
class World;
}

namespace search_board {

void HearScreens(engine::World& world, const ScreenNotifications& screens);

}  // namespace search_board
