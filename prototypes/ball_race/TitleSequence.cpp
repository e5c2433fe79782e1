#include "prototypes/ball_race/TitleSequence.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "prototypes/ball_race/BallController.h"
#include "prototypes/ball_race/StartUI.h"
#include "prototypes/ball_race/ThirdPersonCamera.h"

namespace ball_race {

void TitleSequence::Start() {
    if (engine::GameObject* ball = world().FindWithTag("Player"))
        ballController = ball->GetComponent<BallController>();
    thirdPersonCamera = GetComponent<ThirdPersonCamera>();
    if (engine::GameObject* ui = world().Get(GamePlayUIObject)) ui->SetActive(false);
    if (engine::GameObject* o = world().Get(StartUIObject)) startUI = o->GetComponent<StartUI>();
    SetTitleSequenceActive(true);
}

void TitleSequence::Update() {
    // Only a press on the title starts a race; presses during one are taps.
    // A click may go down and up within one frame: it counts as held.
    const bool pressed = engine::Input::GetMouseButton(engine::MouseButton::Left) ||
                         engine::Input::GetMouseButtonDown(engine::MouseButton::Left);
    if (titleShown_ && pressed) SetTitleSequenceActive(false);
}

void TitleSequence::SetTitleSequenceActive(bool active) {
    titleShown_ = active;
    engine::GameObject* intro = world().Get(IntroUIObject);
    engine::GameObject* orbit = world().Get(IntroOrbitObject);
    const bool ride = active && intro && orbit;
    // Off the orbit first, so that switching it off leaves the camera on.
    if (!ride) transform()->SetParent(nullptr, true);
    if (ballController) ballController->SetEnabled(!active);
    if (thirdPersonCamera) thirdPersonCamera->SetEnabled(!active);
    if (engine::GameObject* ui = world().Get(GamePlayUIObject)) ui->SetActive(!active);
    if (intro) {
        intro->SetActive(active);
        if (orbit) orbit->SetActive(active);
    }
    if (ride) {
        transform()->SetParent(orbit->transform(), false);
        transform()->SetLocalPosition({});
        transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    if (!active && startUI) startUI->DoStartSequence(ballController);
}

}  // namespace ball_race
