/*
 * Turns named input axes into swimming, shooting and turbo, and runs the swimmer's state on a
 * countdown. Update reads the input during play and leaves a push in stroke_; FixedUpdate applies
 * it to the rigid body and holds the swimmer inside its area. SetState sets catch zone, speed and
 * timer together, and CountDownState moves on when the timer runs out, so a shot leads through
 * ShootRecovery and BigCatching back to Neutral. The trigger callbacks pick up the ball and stun
 * swimmers hit by a lunge.
 */
#include "prototypes/water_ball/SwimmerBehavior.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldSystem.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "prototypes/water_ball/BallBehavior.h"
#include "prototypes/water_ball/GameStateManager.h"

namespace water_ball {
namespace {

// Swimming: a force of CurrentSpeed x this along the stick, against the
// water's drag on the body (1000 gives about 5 units per second).
constexpr float kStrokeForce = 0.012f;

// The world's swimmers (by component serial), the last possession and the
// lunge switch.
struct Swimmers : engine::WorldSystem {
    explicit Swimmers(engine::World&) {}
    std::vector<uint64_t> serials;
    PlayerType lastPossession = PlayerType::None;
    bool lungingEnabled = false;
};

Swimmers* TheSwimmers() {
    engine::World* w = engine::World::Current();
    if (!w) return nullptr;
    return &w->System<Swimmers>();
}

bool IsZero(engine::Vector3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

float AxisValue(const std::string& name) {
    if (name.empty()) return 0;
    return engine::InputMap::Current().GetAxis(name);
}

}  // namespace

std::vector<SwimmerBehavior*> SwimmerBehavior::allSwimmers() {
    std::vector<SwimmerBehavior*> out;
    Swimmers* s = TheSwimmers();
    if (!s) return out;
    for (uint64_t serial : s->serials) {
        // A serial that no longer resolves to a swimmer is left out, so callers get no null
        // entries.
        if (auto* swimmer = engine::World::Get().ResolveComponent<SwimmerBehavior>(serial))
            out.push_back(swimmer);
    }
    return out;
}

PlayerType SwimmerBehavior::LastPossession() {
    Swimmers* s = TheSwimmers();
    return s ? s->lastPossession : PlayerType::None;
}

void SwimmerBehavior::SetLastPossession(PlayerType player) {
    if (Swimmers* s = TheSwimmers()) s->lastPossession = player;
}

bool SwimmerBehavior::LungingEnabled() {
    Swimmers* s = TheSwimmers();
    return s && s->lungingEnabled;
}

void SwimmerBehavior::SetLungingEnabled(bool enabled) {
    if (Swimmers* s = TheSwimmers()) s->lungingEnabled = enabled;
}

void SwimmerBehavior::SetTurboAmount(int amount) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs low <= high; a
    // negative TurboMaxAmount gives an empty tank.
    turboAmount_ = std::clamp(amount, 0, std::max(0, TurboMaxAmount));
}

SwimmerBehavior* SwimmerBehavior::TeammateSwimmer() const {
    engine::GameObject* o = world().Get(Teammate);
    return o ? o->GetComponent<SwimmerBehavior>() : nullptr;
}

BallBehavior* SwimmerBehavior::Ball() const {
    engine::GameObject* o = world().Get(ballObject);
    return o ? o->GetComponent<BallBehavior>() : nullptr;
}

bool SwimmerBehavior::IsTouchingBall() const {
    engine::GameObject* ball = world().Get(ballObject);
    return ball &&
           engine::Vector3::Distance(ball->transform()->position(), transform()->position()) < 2.5f;
}

void SwimmerBehavior::SetCatchZoneSize(float radius) {
    for (auto* zone : gameObject()->GetComponents<engine::SphereCollider>()) {
        // The trigger sphere is the catch zone; a solid sphere on the same object keeps its size.
        if (zone->isTrigger) zone->radius = radius;
    }
}

void SwimmerBehavior::SetState(SwimmerState next) {
    // Zone and speed go back to normal first, so each case below sets only what differs, and
    // nothing is left over from the previous state, such as the zero radius of ShootRecovery.
    SetCatchZoneSize(DefaultZoneSize);
    CurrentSpeed = BaseSpeed;
    state = next;
    switch (next) {
        case SwimmerState::ShootRecovery:
            // A zone of radius 0 keeps the shooter from catching its own shot at once.
            SetCatchZoneSize(0);
            stateTimer = ShootRecoveryStateTime;
            break;
        case SwimmerState::BigCatching:
            SetCatchZoneSize(PassingZoneSize);
            stateTimer = CatchableTime;
            break;
        case SwimmerState::Lunging:
            stateTimer = LungeTime;
            break;
        case SwimmerState::Stunned:
            stateTimer = StunnedTime;
            break;
        case SwimmerState::Neutral:
            stateTimer = 0;
            break;
    }
}

void SwimmerBehavior::ReleaseState() {
    SetCatchZoneSize(DefaultZoneSize);
    stateTimer = 0;
    CurrentSpeed = BaseSpeed;
}

void SwimmerBehavior::Reset() {
    SetCatchZoneSize(DefaultZoneSize);
    state = SwimmerState::Neutral;
    stateTimer = 0;
    CurrentSpeed = BaseSpeed;
}

void SwimmerBehavior::BeStunned() {
    SetCatchZoneSize(DefaultZoneSize);
    CurrentSpeed = BaseSpeed;
    state = SwimmerState::Stunned;
    stateTimer = StunnedTime;
}

void SwimmerBehavior::HandleBallPickup() {
    // Resets every swimmer, this one included, so the holder's layer, speed and body must be set
    // after the loop; earlier, Reset would put the speed back to BaseSpeed.
    for (SwimmerBehavior* s : allSwimmers())
        s->Reset();
    gameObject()->SetLayer(kHoldingLayer);
    CurrentSpeed = HoldingSpeed;
    if (auto* body = GetComponent<engine::CapsuleCollider>()) {
        // The solid body grows and moves forward to cover the carried ball as well;
        // HandleBallRelease undoes both.
        body->radius = 1;
        body->center = {0, 0, 0.4f};
    }
    SetLastPossession(Player);
}

void SwimmerBehavior::HandleBallRelease() {
    gameObject()->SetLayer(kNotHoldingLayer);
    // Only the teammate's zone widens here; its state and timer stay as they are.
    if (SwimmerBehavior* mate = TeammateSwimmer()) mate->SetCatchZoneSize(PassingZoneSize);
    CurrentSpeed = BaseSpeed;
    SetState(SwimmerState::ShootRecovery);
    if (auto* body = GetComponent<engine::CapsuleCollider>()) {
        body->radius = 0.5f;
        body->center = {};
    }
}

void SwimmerBehavior::Start() {
    if (HorizontalAxisName.empty()) engine::Log::Error("Horizontal Axis Name is missing");
    if (VerticalAxisName.empty()) engine::Log::Error("Vertical Axis Name is missing");
    if (ShootAxisName.empty()) engine::Log::Error("Shoot Axis Name is missing");
    SetCatchZoneSize(DefaultZoneSize);
    CurrentSpeed = BaseSpeed;
    SetTurboAmount(TurboMaxAmount);
    ballObject = BallScript;
    if (Swimmers* s = TheSwimmers()) {
        // The search keeps a serial from being listed twice if Start runs again.
        if (std::find(s->serials.begin(), s->serials.end(), serial()) == s->serials.end())
            s->serials.push_back(serial());
    }
    // Takes the animator of the first child that has one; without any, animator stays null and the
    // code that uses it checks for that.
    for (engine::Transform* child : transform()->children()) {
        animator = child->gameObject()->GetComponentInChildren<engine::Animator>(true);
        if (animator) break;
    }
    directionHash = engine::Animator::StringToHash("Direction");
    speedHash = engine::Animator::StringToHash("Speed");
    doFlipHash = engine::Animator::StringToHash("DoFlip");
}

void SwimmerBehavior::OnDestroy() {
    // A swimmer leaves the list with its object (a reload of the match).
    if (engine::World* w = engine::World::Current(); w && !w->tearingDown()) {
        // FindSystem may give null, in which case there is no list to leave.
        if (auto* s = w->FindSystem<Swimmers>()) std::erase(s->serials, serial());
    }
}

void SwimmerBehavior::Update() {
    // Cleared before the early return, so the win screen, a stun or aiming leaves no old push for
    // FixedUpdate.
    stroke_ = {};
    if (CurrentGameState() != GameState::Play) return;
    // Move runs before Shoot and so sees CurrentlyShooting from the previous frame: aiming starts
    // one frame after the press, and the release frame still aims before Shoot fires along the
    // heading.
    Move();
    Shoot();
    Turbo();
    CountDownState();
}

void SwimmerBehavior::Face(engine::Vector3 direction) {
    // atan2 takes x first because 0 degrees looks along +z: (0, 0, 1) gives 0 and (1, 0, 0) gives
    // 90. The factor turns radians into degrees.
    const float degrees = std::atan2(direction.x, direction.z) * 57.29578f;
    transform()->SetRotation(engine::Quaternion::Euler(0, degrees, 0));
}

void SwimmerBehavior::Move() {
    if (state == SwimmerState::Stunned) return;
    const engine::Vector3 input{AxisValue(HorizontalAxisName), 0, AxisValue(VerticalAxisName)};
    if (CurrentlyShooting) {
        // Aiming: the heading follows the stick at once; no swimming.
        if (!IsZero(input)) heading = input;
        Face(heading);
        return;
    }
    targetHeading = input;
    headingDelta = input - heading;
    // Each frame closes 2.5% of the gap: from zero with the stick at x = 1, the heading's x goes
    // 0.025, then about 0.049. The pace follows the frame rate, as no time step enters.
    heading += headingDelta * 0.025f;
    // While the heading points well against the stick, the model keeps its facing. From x = 1 to a
    // stick at -1 the dot product starts near -0.95 and reaches -0.3 on the 18th frame, when
    // turning resumes.
    if (engine::Vector3::Dot(heading, targetHeading) >= -0.3f) {
        if (animator) animator->SetBool(doFlipHash, false);
        if (!IsZero(input)) Face(heading);
    }
    if (animator) {
        animator->SetFloat(directionHash, animDirection);
        animator->SetFloat(speedHash, animSpeed);
    }
    // Limits a diagonal of (1, 1), length about 1.41, to length 1, so it is no faster than
    // straight swimming; a half-tilted stick keeps its smaller push.
    stroke_ = engine::Vector3::ClampMagnitude(input, 1);
}

float SwimmerBehavior::ShotStrength(float seconds) const {
    // With the defaults, 1 s gives 2300 + 1 / 2 * 2300 = 3450, and 2 s or more gives 4600.
    // MaxShootTime must be above zero, as it is the divisor.
    const float held = std::clamp(seconds, 0.0f, MaxShootTime);
    return MinShootPower + held / MaxShootTime * (MaxShootPower - MinShootPower);
}

void SwimmerBehavior::Shoot() {
    // The old value is saved before the new one is read; comparing the two tells the press and
    // release frames from the frames between.
    PreviouslyShooting = CurrentlyShooting;
    CurrentlyShooting = AxisValue(ShootAxisName) > 0;
    const float now = static_cast<float>(world().time().time);
    BallBehavior* ball = Ball();
    if (CurrentlyShooting && !PreviouslyShooting) ShotTimer = now;
    if (CurrentlyShooting) {
        // Holding the control lunges only when no swimmer has the ball; otherwise it just charges
        // the shot.
        const bool loose = !ball || !ball->IsHeldByPlayer();
        if (loose && state != SwimmerState::Lunging && state != SwimmerState::Stunned &&
            LungingEnabled()) {
            SetCatchZoneSize(DefaultZoneSize);
            CurrentSpeed = BaseSpeed;
            SetState(SwimmerState::Lunging);
        }
        return;
    }
    // Past this point it is the frame of release, and there is a ball to shoot.
    if (!PreviouslyShooting || !ball) return;
    const bool holding = ball->IsHeldByPlayer() && ball->Holder() == this;
    // A swimmer that is not the holder may also shoot when it touches the ball, by the trigger
    // flag or by distance; this is how a ball is taken from another swimmer.
    if (!holding && !isTouchingBall && !IsTouchingBall()) return;
    ball->Shoot(heading.normalized() * ShotStrength(now - ShotTimer));
    SetState(SwimmerState::ShootRecovery);
    // The teammate's catch zone is widened for CatchableTime, to receive the shot as a pass.
    if (SwimmerBehavior* mate = TeammateSwimmer()) mate->SetState(SwimmerState::BigCatching);
}

void SwimmerBehavior::Turbo() {
    PreviouslyTurbo = CurrentlyTurbo;
    CurrentlyTurbo = AxisValue(TurboAxisName) > 0;
    if (!CurrentlyTurbo && !PreviouslyTurbo) {
        // Ten idle frames count up and the eleventh adds one unit, so an empty tank of 100 takes
        // 1100 idle frames to fill.
        if (TurboRechargeCounter >= 10) {
            TurboRechargeCounter = 0;
            SetTurboAmount(TurboAmount() + 1);
        } else {
            ++TurboRechargeCounter;
        }
    }
    if (TurboAmount() == 0) CurrentSpeed = BaseSpeed;
    if (CurrentlyTurbo && !PreviouslyTurbo) {
        CurrentSpeed = BaseSpeed + TurboSpeedIncrease;
    } else if (CurrentlyTurbo) {
        // The press frame only raises the speed; draining starts on the next. A full tank of 100
        // is empty after 100 more held frames, and the frame after that drops the speed to
        // BaseSpeed above.
        SetTurboAmount(TurboAmount() - 1);
    }
    if (!CurrentlyTurbo && PreviouslyTurbo) CurrentSpeed = BaseSpeed;
}

void SwimmerBehavior::CountDownState() {
    if (state == SwimmerState::Neutral) return;
    stateTimer -= world().time().deltaTime;
    if (stateTimer > 0) return;
    if (state == SwimmerState::ShootRecovery) {
        // Recovery does not end in Neutral: 0.5 s without a catch zone is followed by 2 s with the
        // wide one.
        SetState(SwimmerState::BigCatching);
        return;
    }
    // ReleaseState leaves the state alone, so it is set here.
    state = SwimmerState::Neutral;
    ReleaseState();
}

void SwimmerBehavior::FixedUpdate() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body || body->isKinematic) return;
    if (CurrentGameState() == GameState::Play && state != SwimmerState::Stunned)
        body->AddForce(stroke_ * CurrentSpeed * kStrokeForce);
    if (state == SwimmerState::Lunging) {
        // The push grows as the timer runs down: with 1 s left 1 - t * t is 0, at 0.5 s it is
        // 0.75, near the end almost 1. A LungeTime above 1 would make the first pushes point
        // backwards.
        const float t = stateTimer;
        body->AddForce(heading.normalized() * LungeBoost * world().time().fixedDeltaTime *
                           (1 - t * t) * kStrokeForce,
                       engine::ForceMode::VelocityChange);
    }
    // The pool's edge: the swimmer stops at it.
    const engine::Vector3 p = transform()->position();
    const float x = std::clamp(p.x, swimArea.xMin(), swimArea.xMax());
    const float z = std::clamp(p.z, swimArea.yMin(), swimArea.yMax());
    // clamp returns an inside value unchanged, so the exact comparison holds and most of the pool
    // needs no correction.
    if (x == p.x && z == p.z) return;
    engine::Vector3 v = body->velocity();
    // Only the blocked axis loses its speed, so a swimmer pressed against an edge still slides
    // along it.
    if (x != p.x) v.x = 0;
    if (z != p.z) v.z = 0;
    body->SetPosition({x, p.y, z});
    body->SetVelocity(v);
}

void SwimmerBehavior::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* o = other.gameObject();
    if (o->CompareTag("Ball")) {
        // Set even when no pickup follows, since Shoot uses it to let a swimmer take a held ball.
        isTouchingBall = true;
        BallBehavior* ball = o->GetComponent<BallBehavior>();
        if (ball && !ball->IsHeldByPlayer() && state != SwimmerState::ShootRecovery &&
            state != SwimmerState::Stunned)
            ball->Pickup(this);
        return;
    }
    if (o->CompareTag("Player") && state == SwimmerState::Lunging) {
        // The swimmer's own colliders are excluded; any other swimmer touched during the lunge is
        // stunned.
        if (auto* opponent = o->GetComponent<SwimmerBehavior>(); opponent && opponent != this)
            opponent->BeStunned();
    }
}

void SwimmerBehavior::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Ball")) isTouchingBall = false;
}

}  // namespace water_ball
