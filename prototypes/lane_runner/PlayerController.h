#pragma once
// The runner: runs forward at `speed` on its character mover, reads one
// swipe per step (left/right change lane, up jumps, down rolls or drops
// fast), and runs the four timed power-ups. Published as instance() (a
// world service) once it is awake.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"
#include "prototypes/lane_runner/RunnerTypes.h"

namespace engine {
class CharacterController;
}

namespace lane_runner {

class PlayerController : public engine::Component {
  public:
    static PlayerController* instance();

    float speed = 1;
    InputDirection inputDirection = InputDirection::Null;
    engine::Vector3 mousePos;
    bool activeInput = false;
    Position standPosition = Position::Middle;
    Position fromPosition = Position::Left;
    engine::Vector3 xDirection;
    engine::Vector3 moveDirection;
    float jumpValue = 7;
    float gravity = 20;
    bool canDoubleJump = true;
    bool doubleJump = false;
    bool isQuickMoving = false;
    float saveSpeed = 0;
    float quickMoveDuration = 3, quickMoveTimeLeft = 0;
    engine::ObjectId statusText;  // the multiplier's seconds left
    engine::RoutineId quickMoveCor = 0;
    float magnetDuration = 15, magnetTimeLeft = 0;
    engine::RoutineId magnetCor = 0;
    engine::ObjectId MagnetCollider;  // the magnet's trigger zone, on only while it runs
    float shoeDuration = 10, shoeTimeLeft = 0;
    engine::RoutineId shoeCor = 0;
    float multiplyDuration = 10, multiplyTimeLeft = 0;
    engine::RoutineId multiplyCor = 0;
    engine::CharacterController* characterController = nullptr;

    // The swipe a drag `d` (pixels, y up) makes: none up to 20 pixels, then
    // by its angle from up and from right.
    static InputDirection Classify(engine::Vector2 d);
    // "0" for no time left, else the whole seconds rounded up ("10", "1").
    static std::string GetTime(float seconds);

    // The four power-ups; a second pickup of one kind restarts its time.
    void QuickMove();
    void UseMagnet();
    void UseShoe();
    void Multiply();
    // The clip handler for the current swipe (nothing calls it).
    void PlayAnimation();

    // The three parts of a step, in the order the step routine runs them.
    void GetInputDirection();
    void MoveLeftRight();
    void MoveForward();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Routine UpdateAction();
    void MoveLeft();
    void MoveRight();
    void JumpUp();
    void JumpDouble();
    void QuickGround();
    void SetX(float x);
    engine::Routine Countdown(float duration, float* timeLeft, void (PlayerController::*begin)(),
                              void (PlayerController::*end)());
    engine::RoutineId Restart(engine::RoutineId running, engine::Routine routine);
    void BeginQuickMove();
    void EndQuickMove();
    void BeginMagnet();
    void EndMagnet();
    void BeginShoe();
    void EndShoe();
    void BeginMultiply();
    void EndMultiply();
};

}  // namespace lane_runner
