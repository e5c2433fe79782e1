/*
 * Polls the pointer each frame and passes a press to the hub as an anchor point and a release as
 * the finger-left event. The blocking flag is a single bool with no count, so the latest write
 * decides whether Update runs. Hub events, screen notifications and a timer all write it.
 */
#include "board/hub/GestureController.h"

#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/FirstPlayGuides.h"
#include "board/hub/GameEventController.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

void GestureController::OnEnable() {
    disableGesture = false;
    SubscribeHub();
}

void GestureController::Start() {
    // The hub may be created after the gate; the enable-time subscription is
    // then made here.
    SubscribeHub();
    if (GameEventController* hub = GameEventController::Instance) {
        hub->onLevelCompleted.Add(this, [this] { disableGesture = true; });
    }
}

void GestureController::SubscribeHub() {
    GameEventController* hub = GameEventController::Instance;
    // OnEnable and Start both come here; the stored connection keeps the listener from being added
    // twice.
    if (!hub || collectCompleted_ != 0) return;
    collectCompleted_ =
        hub->onWordCollectCompleted.Add(this, [this] { disableButtonOnGameComplete(); });
}

void GestureController::OnDisable() {
    if (GameEventController::Instance && collectCompleted_ != 0) {
        GameEventController::Instance->onWordCollectCompleted.Remove(collectCompleted_);
    }
    // Zeroed even when the hub is gone, so the next enable can subscribe again.
    collectCompleted_ = 0;
    Pressed = false;
}

void GestureController::Update() {
    if (disableGesture) return;
    if (engine::Input::GetMouseButtonDown()) {
        if (engine::ui::EventSystem::PointerOverInterface()) return;
        Press();
    }
    // Not tied to Pressed: the finger-left event is also raised for a press that began over the
    // interface.
    if (engine::Input::GetMouseButtonUp()) {
        Release();
        return;
    }
    // A release that happened while input was blocked: end that drag now.
    if (Pressed && !engine::Input::GetMouseButton()) Release();
}

void GestureController::Press() {
    Pressed = true;
    // Window pixels (y downward) to screen space (y upward), the root canvas's space.
    const engine::Vector2 pointer = engine::Input::mousePosition();
    // On a screen 1920 high, a pointer at y = 300 becomes 1920 - 300 = 1620.
    engine::Vector3 local{pointer.x, static_cast<float>(engine::Screen::height()) - pointer.y, 0};
    if (targetRect) local = targetRect->InverseTransformPoint(local);
    if (GameEventController* hub = GameEventController::Instance) {
        hub->AddAnchorPoint(engine::Vector3{local.x, local.y, 1}, true);
    }
}

void GestureController::Release() {
    Pressed = false;
    // Raised before the path is cleared, so listeners can still read the selected letters.
    if (GameEventController* hub = GameEventController::Instance) hub->FingerLeftScreen();
    WordBlocksLetterLayout::selectedLetters.clear();
}

void GestureController::DisableButtonFor(float seconds) {
    disableGesture = true;
    Invoke("EnableButton", seconds, [this] { EnableButton(); });
}

void GestureController::onGuideViewPresent(const std::string& type) {
    if (!IsFirstPlayGuide(type)) disableGesture = true;
}

// A first-play guide set no block, so its dismissal must not lift one set by something else.
void GestureController::onGuideViewDismiss(const std::string& type) {
    if (!IsFirstPlayGuide(type)) disableGesture = false;
}
