#pragma once
// Where the board and the screens of a scene meet, both sides being known:
//   NotificationsOf  - the events of the play screen, the interface root's
//                      popup stack and the guide presenter that the board hears
//                      (handed to ListenToScreens);
//   ScreensHearBoard - the screens' listeners of the board: each failed tool of
//                      the in-level hub opens the coin shop in its "need more
//                      coins" form; the last word locks the interface root's
//                      buttons, then sets the scene manager's completed flag; the
//                      board controller's due complete screen is switched to; the
//                      hub's word animations hold the scene switches;
//   BonusButtonHearsVerdict - a newly collected bonus word flies into the
//                      play screen's bonus-word button (which then pays it), a
//                      bonus word entered again makes the button pulse.
// Any argument may be null; its part is then left out. Each listener is owned
// by the component that reacts, so it ends with it.
#include "board/hub/ScreenNotifications.h"

class ApplicationSceneManager;
class BonusWordBtn;
class GameController;
class GameEventController;
class GuideViewController;
class PickupedLetterHandler;
class PlayGameViewController;
class UIViewController;

namespace screens {

ScreenNotifications NotificationsOf(PlayGameViewController* play, UIViewController* root,
                                    GuideViewController* guides);

void ScreensHearBoard(GameEventController* hub, GameController* controller, UIViewController* root,
                      ApplicationSceneManager* manager);

void BonusButtonHearsVerdict(PickupedLetterHandler* verdict, BonusWordBtn* button);

}  // namespace screens
