/*
 * Moves the knight, starts its attacks and takes its damage. Start finds the health bar, camera,
 * blood image and joystick by tag and keeps their ids; later calls look the objects up again and
 * skip what is gone. ProcessAttack only drives the animator and the sound: SwordSwing sees the
 * "Attack" state and sweeps the blade, and SwordKnightAttack passes the contacts that follow on to
 * the skeleton.
 */
#include "prototypes/knight/Knight.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/view3d/Camera.h"
#include "prototypes/knight/AudioManager.h"
#include "prototypes/knight/Skeleton.h"
#include "prototypes/knight/VirtualJoystick.h"

namespace knight {
namespace {

engine::ObjectId Tagged(engine::World& world, const char* tag) {
    engine::GameObject* o = world.FindWithTag(tag);
    return o ? o->id() : engine::ObjectId{};
}

}  // namespace

bool InAnimatorState(const engine::Component& component, const char* state) {
    const auto* a = component.GetComponent<engine::Animator>();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
}

engine::Animator* KnightController::animator() const {
    return GetComponent<engine::Animator>();
}

bool KnightController::InState(const char* state) const {
    return InAnimatorState(*this, state);
}

VirtualJoystick* KnightController::Joystick() const {
    engine::GameObject* o = world().Get(joystick);
    return o ? o->GetComponent<VirtualJoystick>() : nullptr;
}

void KnightController::ShowHealth() {
    engine::GameObject* bar = world().Get(healthbar);
    // The division takes 100 as full health, so 80 shows as 0.8.
    if (auto* slider = bar ? bar->GetComponent<engine::ui::Slider>() : nullptr)
        slider->SetValue(health / 100);
}

void KnightController::ShowBloodyScreen(bool shown) {
    engine::GameObject* screen = world().Get(bloodyScreen);
    if (auto* image = screen ? screen->GetComponent<engine::ui::Image>() : nullptr)
        image->SetEnabled(shown);
}

void KnightController::Start() {
    healthbar = Tagged(world(), "HealthBar");
    knightCamera = Tagged(world(), "KnightCamera");
    bloodyScreen = Tagged(world(), "BloodyScreen");
    joystick = Tagged(world(), "Joystick");
    ShowHealth();
    currentSpeed = originSpeed;
    engine::GameObject* button = world().Get(attackButton);
    if (auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.Add(this, [this] { ProcessAttack(); });
}

void KnightController::Update() {
    if (health <= 0) return;
    engine::GameObject* cam = world().Get(knightCamera);
    const auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !camera->isActiveAndEnabled()) return;
    VirtualJoystick* stick = Joystick();
    if (!stick) return;
    const float step = currentSpeed * engine::Time::deltaTime();
    const float v = stick->Vertical() * step;
    transform()->Translate({stick->Horizontal() * step, 0, v});
    if (engine::Animator* a = animator()) {
        a->SetBool("isWalking", v != 0);
        a->SetBool("isIdle", v == 0);
    }
}

void KnightController::ProcessAttack() {
    if (InState(kAttackState)) return;
    if (engine::Animator* a = animator()) a->SetBool("isAttacking", true);
    // The parameter is a bool that keeps its value, so a timer clears it after 0.8 seconds.
    Invoke("EndAttack", kAttackSeconds, [this] {
        if (engine::Animator* a = animator()) a->SetBool("isAttacking", false);
    });
    if (auto* sounds = world().FindObjectOfType<AudioManager>())
        sounds->PlayDelayed("Slash", kSlashDelay);
}

// The bar and the blood image are updated before the death check, so the last hit shows too.
// isDamage stays set until ExitAttack clears it.
void KnightController::BeAttack(float damage) {
    health -= damage;
    ShowHealth();
    if (engine::Animator* a = animator()) a->SetBool("isDamage", true);
    ShowBloodyScreen(true);
    Invoke("HideBloodyScreen", kBloodySeconds, [this] { ShowBloodyScreen(false); });
    // Exactly 0 counts as dead: at 20 a hit, 100 health is gone with the fifth.
    if (health > 0) return;
    if (engine::Animator* a = animator()) a->SetBool("isDead", true);
    isAllive = false;
}

void KnightController::ExitAttack() {
    if (engine::Animator* a = animator()) a->SetBool("isDamage", false);
}

// A hit needs a contact that begins while the wielder is alive and in "Attack"; a blade already
// touching a skeleton when the attack starts does nothing until it enters again.
void SwordKnightAttack::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Skeleton")) return;
    engine::GameObject* k = world().Get(knight);
    auto* wielder = k ? k->GetComponent<KnightController>() : nullptr;
    if (!wielder || !wielder->GetIsAllive() || !wielder->InState(kAttackState)) return;
    if (auto* skeleton = other.gameObject()->GetComponent<SkeletonController>())
        skeleton->BeAttack(damAttack);
}

// The state is not asked here, since the blade may leave after the attack has ended and ExitAttack
// still has to reach the skeleton.
void SwordKnightAttack::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Skeleton")) return;
    if (auto* skeleton = other.gameObject()->GetComponent<SkeletonController>())
        skeleton->ExitAttack();
}

void SwordSwing::Update() {
    engine::GameObject* w = world().Get(wielder);
    const auto* a = w ? w->GetComponent<engine::Animator>() : nullptr;
    const bool attacking = a && InAnimatorState(*a, kAttackState);
    // Going back to 0 outside the state makes each attack begin at restAngle.
    t_ = attacking ? t_ + engine::Time::deltaTime() : 0;
    float phase = 0;
    // With the defaults, 0.25 seconds give phase 0.5 and an angle of -80 + 120 * 0.5 = -20. At 0.6
    // seconds a repeating swing has wrapped to phase 0.2 and -56, while a single one holds at 1
    // and 40 until the state ends.
    if (attacking)
        phase = repeat ? std::fmod(t_, swingSeconds) / swingSeconds
                       : engine::Mathf::Clamp01(t_ / swingSeconds);
    transform()->SetLocalRotation(
        engine::Quaternion::Euler(0, restAngle + swingAngle * phase, 0));
}

}  // namespace knight
