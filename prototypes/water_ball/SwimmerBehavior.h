#pragma once
// One swimmer, driven by its own named input axes (move, shoot, turbo): it
// turns to its heading, catches the ball by touching it, carries it in
// front of itself, shoots it along its heading (holding the shoot control
// longer gives a harder shot), can take a ball from a swimmer holding it by
// shooting while touching it, uses its turbo tank, and swims (a force along
// the stick, see FixedUpdate) inside its swim area.
//
// Every swimmer of the world is listed in allSwimmers() from its start
// until it is destroyed; the list, the last possession and the lunge switch
// belong to the world.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "prototypes/water_ball/WaterBallTypes.h"

namespace engine {
class Animator;
}

namespace water_ball {

class BallBehavior;

class SwimmerBehavior : public engine::Component {
  public:
    // Every started swimmer of the current world that still exists.
    static std::vector<SwimmerBehavior*> allSwimmers();
    static PlayerType LastPossession();
    static void SetLastPossession(PlayerType player);
    // Nothing in the game switches lunging on.
    static bool LungingEnabled();
    static void SetLungingEnabled(bool enabled);

    float MinShootPower = 2300, MaxShootPower = 4600;
    float MaxShootTime = 2;
    float BaseSpeed = 1000;
    float HoldingSpeed = 800;
    float TurboSpeedIncrease = 500;
    int TurboMaxAmount = 100;
    float PassingZoneSize = 2;
    float DefaultZoneSize = 1;
    float ShootRecoveryStateTime = 0.5f;
    float CatchableTime = 2;
    float LungeTime = 1;
    float LungeBoost = 800;
    float StunnedTime = 2;
    float HeadingMultiplier = 0;  // not read
    PlayerType Player = PlayerType::None;
    water_ball::SwimmerSide SwimmerSide = water_ball::SwimmerSide::Left;  // not read
    std::string HorizontalAxisName, VerticalAxisName, ShootAxisName, TurboAxisName;
    engine::ObjectId Teammate;
    engine::ObjectId BallScript;
    std::string IndicatorTexture;  // not drawn

    // Where the swimmer may swim (x and y of the rectangle are x and z).
    engine::Rect swimArea{-1e6f, -1e6f, 2e6f, 2e6f};

    engine::Animator* animator = nullptr;
    float ShotTimer = 0;
    float CatchableTimer = 0;  // not read
    float CurrentSpeed = 0;
    engine::Vector3 heading, targetHeading, headingDelta;
    float animDirection = 0, animSpeed = 0;
    int directionHash = 0, speedHash = 0, doFlipHash = 0;
    bool isTouchingBall = false;
    bool PreviouslyShooting = false, CurrentlyShooting = false;
    bool PreviouslyTurbo = false, CurrentlyTurbo = false;
    engine::ObjectId ballObject;
    SwimmerState state = SwimmerState::Neutral;
    float stateTimer = 0;
    int TurboRechargeCounter = 0;

    // The tank, kept within 0 .. TurboMaxAmount.
    int TurboAmount() const { return turboAmount_; }
    void SetTurboAmount(int amount);

    // The ball's centre is closer than 2.5.
    bool IsTouchingBall() const;
    void SetCatchZoneSize(float radius);
    void SetSpeed(float speed) { CurrentSpeed = speed; }
    void SetState(SwimmerState next);
    // Catch zone, timer and speed back to normal; the state stays.
    void ReleaseState();
    void PrepareToCatch() { SetState(SwimmerState::BigCatching); }
    void Reset();
    void BeStunned();
    void HandleBallPickup();
    void HandleBallRelease();

    SwimmerBehavior* TeammateSwimmer() const;
    BallBehavior* Ball() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The strength of a shot held for `seconds` (at most MaxShootTime).
    float ShotStrength(float seconds) const;

  private:
    void Move();
    void Shoot();
    void Turbo();
    void CountDownState();
    void Face(engine::Vector3 direction);

    int turboAmount_ = 0;
    engine::Vector3 stroke_;  // this frame's push, along the stick
};

}  // namespace water_ball
