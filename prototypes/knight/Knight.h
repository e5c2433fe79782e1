#pragma once
// The knight: walks with the joystick while its camera runs, attacks with a
// button (the sword hurts only during the "Attack" state), runs while the run
// button is held, and takes damage from skeleton swords.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine {
class Animator;
}

namespace knight {

class VirtualJoystick;

// The animation states and parameters the knight and the skeletons share.
inline constexpr const char* kAttackState = "Attack";
inline constexpr const char* kDamageState = "Damage";

// True when the animator on the component's object is in `state` on layer 0.
bool InAnimatorState(const engine::Component& component, const char* state);

class KnightController : public engine::Component {
  public:
    static constexpr float kAttackSeconds = 0.8f;
    static constexpr float kSlashDelay = 0.2f;
    static constexpr float kBloodySeconds = 2;

    float health = 100;
    float originSpeed = 5;
    float maxSpeed = 15;
    float currentSpeed = 5;
    engine::ObjectId attackButton;
    engine::ObjectId knightCamera;
    engine::ObjectId healthbar;
    engine::ObjectId bloodyScreen;
    engine::ObjectId joystick;
    bool isAllive = true;

    void Start() override;
    void Update() override;
    void ProcessAttack();
    void OnBtnFastHold() { currentSpeed = maxSpeed; }
    void OnBtnFastRelease() { currentSpeed = originSpeed; }
    void BeAttack(float damage);
    void ExitAttack();
    bool GetIsAllive() const { return isAllive; }

    engine::Animator* animator() const;
    bool InState(const char* state) const;

  private:
    void ShowHealth();
    void ShowBloodyScreen(bool shown);
    VirtualJoystick* Joystick() const;
};

// The knight's sword: hits a skeleton it enters while the knight attacks.
class SwordKnightAttack : public engine::Component {
  public:
    float damAttack = 20;
    engine::ObjectId knight;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// Swings a sword's pivot while its wielder's animator is in "Attack", so that
// the blade sweeps through what stands in front and its contacts begin;
// once per attack, or again and again for a wielder that stays in "Attack".
class SwordSwing : public engine::Component {
  public:
    engine::ObjectId wielder;
    float swingSeconds = 0.5f;
    float restAngle = -80;
    float swingAngle = 120;
    bool repeat = false;  // swing again and again while the state lasts

    void Update() override;

  private:
    float t_ = 0;
};

}  // namespace knight
