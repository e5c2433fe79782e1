/*
 * Steers the runner: swipes change lane, jump or roll, and pickups start timed power-ups. Update
 * adds gravity and moves the body each frame, while the UpdateAction coroutine reads the swipe and
 * sets what the moves use, xDirection for the lane change and moveDirection for height. Clips are
 * chosen by setting AnimationManager's handler, which MoveForward also reads back as the runner's
 * state. Each power-up is a Countdown between a begin and an end method.
 */
#include "prototypes/lane_runner/PlayerController.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputMap.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Text.h"
#include "prototypes/lane_runner/AnimationManager.h"
#include "prototypes/lane_runner/GameAttribute.h"

namespace lane_runner {
namespace {

constexpr float kSwipePixels = 20;
constexpr float kLaneChangeSpeed = 5;

using Manager = AnimationManager;

float AngleDegrees(engine::Vector2 unit, engine::Vector2 axis) {
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const float dot = engine::Mathf::Clamp(engine::Vector2::Dot(unit, axis), -1.0f, 1.0f);
    return std::acos(dot) * 57.29578f;
}

Manager::AnimationHandler Handler() {
    Manager* m = Manager::instance();
    // Null without a manager; it equals none of the Play handlers, so the comparisons in
    // MoveForward still work.
    return m ? m->animationHandler : nullptr;
}

void SetHandler(Manager::AnimationHandler h) {
    if (Manager* m = Manager::instance()) m->SetHandler(h);
}

}  // namespace

PlayerController* PlayerController::instance() {
    engine::World* w = engine::World::Current();
    return w ? w->Find<PlayerController>() : nullptr;
}

// Sorts a drag into quarters by its angle to up and to right. (30, 40) is 36.9 degrees from up, so
// Up; (40, 30) is 53.1 from up but 36.9 from right, so Right.
InputDirection PlayerController::Classify(engine::Vector2 d) {
    if (!(d.magnitude() > kSwipePixels)) return InputDirection::Null;
    const engine::Vector2 n = d.normalized();
    const float a = AngleDegrees(n, {0, 1});
    const float b = AngleDegrees(n, {1, 0});
    if (a <= 45) return InputDirection::Up;
    if (a >= 135) return InputDirection::Down;
    if (b <= 45) return InputDirection::Right;
    if (b >= 135) return InputDirection::Left;
    return InputDirection::Null;
}

std::string PlayerController::GetTime(float seconds) {
    if (seconds <= 0) return "0";
    // Counts started seconds: 4.2 shows 5 and 0.3 shows 1, so "0" means the time is out.
    return std::to_string(static_cast<int>(seconds) + 1);
}

void PlayerController::Awake() {
    world().Provide<PlayerController>(this);
}

void PlayerController::Start() {
    characterController = GetComponent<engine::CharacterController>();
    standPosition = Position::Middle;
    StartCoroutine(UpdateAction());
}

void PlayerController::Update() {
    const float dt = world().time().deltaTime;
    // Set again each frame, because MoveForward clears the whole vector while the runner is on the
    // ground.
    moveDirection.z = speed;
    moveDirection.y -= gravity * dt;
    // At speed 8 and 0.02 s a frame, a lane change moves 0.1 sideways and 0.16 ahead.
    const engine::Vector3 motion = (xDirection * kLaneChangeSpeed + moveDirection) * dt;
    if (characterController) {
        characterController->Move(motion);
    } else {
        transform()->SetPosition(transform()->position() + motion);
    }
    if (engine::GameObject* label = world().Get(statusText)) {
        if (auto* text = label->GetComponent<engine::ui::Text>())
            text->text = GetTime(multiplyTimeLeft);
    }
}

engine::Routine PlayerController::UpdateAction() {
    for (;;) {
        // Input comes first, as both moves read inputDirection. The lane change precedes
        // MoveForward so that a turn's handler is already set when MoveForward decides whether to
        // run.
        GetInputDirection();
        MoveLeftRight();
        MoveForward();
        co_await engine::NextFrame();
    }
}

void PlayerController::GetInputDirection() {
    inputDirection = InputDirection::Null;
    const engine::Vector2 pointer = engine::InputMap::Current().mousePosition();
    if (engine::Input::GetMouseButtonDown(engine::MouseButton::Left)) {
        activeInput = true;
        mousePos = pointer;
    }
    if (!engine::Input::GetMouseButton(engine::MouseButton::Left) || !activeInput) return;
    const engine::Vector2 d = pointer - mousePos.xy();
    if (!(d.magnitude() > kSwipePixels)) return;
    inputDirection = Classify(d);
    // One swipe per press: it is reported as soon as the drag is long enough, and further dragging
    // does nothing until the button goes down again.
    activeInput = false;
}

void PlayerController::SetX(float x) {
    engine::Vector3 p = transform()->position();
    p.x = x;
    transform()->SetPosition(p);
}

void PlayerController::MoveLeftRight() {
    if (inputDirection == InputDirection::Right) MoveRight();
    if (inputDirection == InputDirection::Left) MoveLeft();
    const float x = transform()->position().x;
    switch (standPosition) {
        case Position::Left:
            // The slide may overshoot the lane within a frame, so reaching or passing it ends the
            // slide and SetX puts the runner exactly on it.
            if (x <= kLaneX[0]) {
                xDirection = {};
                SetX(kLaneX[0]);
            }
            break;
        case Position::Middle:
            if ((fromPosition == Position::Left && x > 0) ||
                (fromPosition == Position::Right && x < 0))
                xDirection = {};
            SetX(0);
            break;
        case Position::Right:
            if (x >= kLaneX[2]) {
                xDirection = {};
                SetX(kLaneX[2]);
            }
            break;
    }
}

void PlayerController::MoveLeft() {
    if (standPosition == Position::Left) return;
    if (Manager* m = Manager::instance(); m && m->animation) m->animation->Stop();
    SetHandler(&Manager::PlayTurnLeft);
    xDirection = engine::Vector3::left();
    // Saved before standPosition changes; MoveLeftRight needs it to tell from which side the
    // middle is approached.
    fromPosition = standPosition;
    standPosition = standPosition == Position::Right ? Position::Middle : Position::Left;
}

void PlayerController::MoveRight() {
    if (standPosition == Position::Right) return;
    if (Manager* m = Manager::instance(); m && m->animation) m->animation->Stop();
    SetHandler(&Manager::PlayTurnRight);
    xDirection = engine::Vector3::right();
    fromPosition = standPosition;
    standPosition = standPosition == Position::Left ? Position::Middle : Position::Right;
}

void PlayerController::MoveForward() {
    // Set before the handler is read, so that a roll on the ground is not replaced by the run
    // below.
    if (inputDirection == InputDirection::Down) SetHandler(&Manager::PlayRoll);
    const Manager::AnimationHandler h = Handler();
    if (characterController && characterController->isGrounded()) {
        // Drops the fall speed that gravity adds each frame; otherwise it would keep growing while
        // the runner stands.
        moveDirection = {};
        if (h != &Manager::PlayRoll && h != &Manager::PlayTurnLeft && h != &Manager::PlayTurnRight)
            SetHandler(&Manager::PlayRun);
        if (inputDirection == InputDirection::Up) {
            // Comes after the reset and after PlayRun, so the jump starts from zero vertical speed
            // and its handler is the one that stays.
            JumpUp();
            if (canDoubleJump) doubleJump = true;
        }
        return;
    }
    if (inputDirection == InputDirection::Up && doubleJump) {
        JumpDouble();
        doubleJump = false;
    }
    if (inputDirection == InputDirection::Down) QuickGround();
    // Read again, since JumpDouble may have changed the handler above.
    const Manager::AnimationHandler now = Handler();
    if (now != &Manager::PlayJumpUp && now != &Manager::PlayDoubleJump && now != &Manager::PlayRoll)
        SetHandler(&Manager::PlayJumpLoop);
}

void PlayerController::JumpUp() {
    SetHandler(&Manager::PlayJumpUp);
    moveDirection.y += jumpValue;
}

void PlayerController::JumpDouble() {
    SetHandler(&Manager::PlayDoubleJump);
    // Adds to the current vertical speed instead of replacing it, so a second jump taken late in
    // the fall lifts less.
    moveDirection.y += jumpValue * 1.3f;
}

void PlayerController::QuickGround() {
    moveDirection.y += jumpValue * -3;
}

void PlayerController::PlayAnimation() {
    switch (inputDirection) {
        case InputDirection::Left:
            SetHandler(&Manager::PlayTurnLeft);
            break;
        case InputDirection::Right:
            SetHandler(&Manager::PlayTurnRight);
            break;
        case InputDirection::Up:
            SetHandler(&Manager::PlayJumpUp);
            break;
        case InputDirection::Down:
            SetHandler(&Manager::PlayRoll);
            break;
        case InputDirection::Null:
            break;
    }
}

// --- power-ups ---------------------------------------------------------------

engine::RoutineId PlayerController::Restart(engine::RoutineId running, engine::Routine routine) {
    // Stopping the old countdown skips its end step, so a repeated pickup starts the full time
    // anew and the old one cannot switch the effect off early.
    if (running) StopCoroutine(running);
    return StartCoroutine(std::move(routine));
}

engine::Routine PlayerController::Countdown(float duration, float* timeLeft,
                                            void (PlayerController::*begin)(),
                                            void (PlayerController::*end)()) {
    *timeLeft = duration;
    (this->*begin)();
    // Ends with the time just below zero, which GetTime shows as "0".
    while (*timeLeft >= 0) {
        *timeLeft -= world().time().deltaTime;
        co_await engine::NextFrame();
    }
    (this->*end)();
}

void PlayerController::QuickMove() {
    quickMoveCor = Restart(quickMoveCor, Countdown(quickMoveDuration, &quickMoveTimeLeft,
                                                   &PlayerController::BeginQuickMove,
                                                   &PlayerController::EndQuickMove));
}

void PlayerController::UseMagnet() {
    magnetCor =
        Restart(magnetCor, Countdown(magnetDuration, &magnetTimeLeft,
                                     &PlayerController::BeginMagnet, &PlayerController::EndMagnet));
}

void PlayerController::UseShoe() {
    shoeCor = Restart(shoeCor, Countdown(shoeDuration, &shoeTimeLeft, &PlayerController::BeginShoe,
                                         &PlayerController::EndShoe));
}

void PlayerController::Multiply() {
    multiplyCor = Restart(
        multiplyCor, Countdown(multiplyDuration, &multiplyTimeLeft,
                               &PlayerController::BeginMultiply, &PlayerController::EndMultiply));
}

void PlayerController::BeginQuickMove() {
    // A second star taken at speed 20 must not save 20 as the normal speed, or EndQuickMove would
    // never slow the runner down.
    if (!isQuickMoving) saveSpeed = speed;
    speed = 20;
    isQuickMoving = true;
}

void PlayerController::EndQuickMove() {
    speed = saveSpeed;
    isQuickMoving = false;
}

void PlayerController::BeginMagnet() {
    if (engine::GameObject* zone = world().Get(MagnetCollider)) zone->SetActive(true);
}

void PlayerController::EndMagnet() {
    if (engine::GameObject* zone = world().Get(MagnetCollider)) zone->SetActive(false);
}

void PlayerController::BeginShoe() {
    // Checked at take-off from the ground, so a shoe taken in mid-air helps from the next jump on.
    canDoubleJump = true;
}

void PlayerController::EndShoe() {
    canDoubleJump = false;
}

void PlayerController::BeginMultiply() {
    // Set to 2 rather than doubled, so a second pickup during the countdown stays at x2.
    if (GameAttribute* a = GameAttribute::instance()) a->multiply = 2;
}

void PlayerController::EndMultiply() {
    if (GameAttribute* a = GameAttribute::instance()) a->multiply = 1;
}

}  // namespace lane_runner
