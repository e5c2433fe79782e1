#pragma once
// The touch gate of the boards. Every frame it turns the primary pointer's
// press and release into board events, and it keeps the two flags that every
// letter block and key reads before reacting to a touch: Pressed (a drag is
// under way) and disableGesture (board input is blocked).
//
// Blocked by: a popup on screen, a guide (other than the first-play guides
// "FirstEnterGame1" and "FirstEnterGame2"), the last level word found, the
// level completed, the play screen leaving, DisableButtonFor. Unblocked by:
// enabling, every popup cleared, a guide dismissed, EnableButton.
//
// The popup, guide and play-screen notifications reach it from the screens
// (ScreenNotifications); popups and guides count only while it is enabled.
//
// A release while input is blocked is not seen then; Pressed stays set. Once
// the block lifts, a pointer that is no longer held ends that drag once (the
// finger-left event and the emptied drag path), so no drag stays pressed.
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"
#include "toolkit/singleton/SingleInstance.h"

class GestureController : public SingleInstance<GestureController> {
  public:
    bool Pressed = false;
    bool disableGesture = false;
    // The board area that anchor points are expressed in (set in the scene);
    // without it anchor points are screen points.
    engine::Transform* targetRect = nullptr;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void DisableButtonFor(float seconds);
    void EnableButton() { disableGesture = false; }

    void onPopupViewOnScreen() { disableGesture = true; }
    void onPopupViewClear() { disableGesture = false; }
    void onGuideViewPresent(const std::string& type);
    void onGuideViewDismiss(const std::string& type);
    void disableButtonOnGameComplete() { disableGesture = true; }
    void OnViewWillDisappear() { disableGesture = true; }

  private:
    void Press();
    void Release();
    void SubscribeHub();

    engine::Connection collectCompleted_ = 0;
};
