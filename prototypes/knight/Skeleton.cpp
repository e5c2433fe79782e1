/*
 * Runs the skeletons from spawn to death. RandomSkeleton adds them one by one, and
 * SkeletonController turns the distance to the knight into animator bools each frame. The
 * animator's state feeds back: a blade hurts only in the attack state, and the walk pauses in the
 * damage state. Damage from all sources meets in ProcessAttack, which lowers the health, shrinks
 * the bar and starts the death.
 */
#include "prototypes/knight/Skeleton.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/knight/AudioManager.h"
#include "prototypes/knight/Knight.h"

namespace knight {
namespace {

// Each frame closes a tenth of the angle that is left: 90 degrees becomes 81, then 72.9, so a turn
// starts fast and eases out.
constexpr float kTurnFraction = 0.1f;
constexpr float kFramesPerSecond = 30;  // the walk is per frame: speed / 30
constexpr float kBloodSeconds = 1;
constexpr float kDamageFlash = 0.25f;

}  // namespace

engine::Animator* SkeletonController::animator() const {
    return GetComponent<engine::Animator>();
}

bool SkeletonController::InState(const char* state) const {
    return InAnimatorState(*this, state);
}

void SkeletonController::Start() {
    if (engine::GameObject* k = world().FindWithTag("Knight")) knight = k->id();
}

void SkeletonController::Update() {
    // A dead skeleton stays in the world for kDestroyAfterDeath seconds and must not walk or
    // strike in that time.
    if (currenthealth <= 0) return;
    engine::Animator* a = animator();
    engine::GameObject* k = world().Get(knight);
    const auto* knightController = k ? k->GetComponent<KnightController>() : nullptr;
    if (!a || !knightController) return;
    const engine::Vector3 d = k->transform()->position() - transform()->position();
    if (d.magnitude() < kSightDistance && knightController->GetIsAllive()) {
        // Dropping the height keeps the skeleton upright as it turns. A zero vector gives no
        // direction to look in, hence the test.
        const engine::Vector3 flat{d.x, 0, d.z};
        if (flat.sqrMagnitude() > 0)
            transform()->SetRotation(engine::Quaternion::Slerp(
                transform()->rotation(), engine::Quaternion::LookRotation(flat), kTurnFraction));
        a->SetBool("isIdle", false);
        if (flat.magnitude() <= kAttackDistance) {
            a->SetBool("isAttacking", true);
            a->SetBool("isWalking", false);
            if (auto* sounds = world().FindObjectOfType<AudioManager>())
                sounds->PlayDelayed("SlashEnemy", kSlashEnemyDelay);
            // Leaves early because the last line of the method clears isAttacking.
            return;
        }
        if (!InState(kDamageState)) transform()->Translate({0, 0, speed / kFramesPerSecond});
        a->SetBool("isWalking", true);
    } else {
        a->SetBool("isIdle", true);
        a->SetBool("isWalking", false);
    }
    a->SetBool("isAttacking", false);
}

// With 50 health, a hit of 20 leaves 30 and a bar scale of 0.6; a missile's 1500 leaves -1450,
// which is clamped to a scale of 0.
void SkeletonController::ProcessAttack(float damage) {
    currenthealth -= damage;
    if (engine::GameObject* bar = world().Get(healthBar)) {
        engine::Vector3 scale = bar->transform()->localScale();
        scale.x = engine::Mathf::Clamp01(currenthealth / maxhealth);
        bar->transform()->SetLocalScale(scale);
    }
    if (engine::Animator* a = animator()) a->SetBool("isDamage", true);
    // isAllive is still true only on the first fatal hit, so the death below runs once.
    if (currenthealth > 0 || !isAllive) return;
    if (engine::Animator* a = animator()) a->SetBool("isDead", true);
    if (engine::GameObject* canvas = world().Get(skeletonCanvas)) canvas->SetActive(false);
    isAllive = false;
    world().Destroy(gameObject(), kDestroyAfterDeath);
}

void SkeletonController::BeAttack(float damage) {
    if (!isAllive) return;
    ProcessAttack(damage);
    auto* collider = GetComponent<engine::Collider>();
    engine::GameObject* blood = world().Instantiate(bloodParticles);
    if (!blood) return;
    blood->transform()->SetPosition(collider ? collider->bounds().center
                                             : transform()->position());
    blood->transform()->SetRotation(transform()->rotation());
    world().Destroy(blood, kBloodSeconds);
}

void SkeletonController::BeGunAttack(float damage) {
    BeMissileAttack(damage);
}

void SkeletonController::BeMissileAttack(float damage) {
    if (!isAllive) return;
    ProcessAttack(damage);
    // A blast has no trigger exit to end the hit, so a timer clears isDamage.
    Invoke("EndDamage", kDamageFlash, [this] { ExitAttack(); });
}

void SkeletonController::ExitAttack() {
    if (engine::Animator* a = animator()) a->SetBool("isDamage", false);
}

void SwordSkeletonAttack::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Knight")) return;
    engine::GameObject* s = world().Get(skeleton);
    auto* wielder = s ? s->GetComponent<SkeletonController>() : nullptr;
    // Touching the blade of a skeleton that is dead, idle or walking does no harm.
    if (!wielder || !wielder->GetIsAllive() || !wielder->InState(kAttackState)) return;
    if (auto* k = other.gameObject()->GetComponent<KnightController>()) k->BeAttack(damAttack);
}

// The wielder is not checked here, so the knight's hit ends even if the skeleton died or left its
// attack in the meantime.
void SwordSkeletonAttack::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Knight")) return;
    if (auto* k = other.gameObject()->GetComponent<KnightController>()) k->ExitAttack();
}

void RandomSkeleton::Start() {
    engine::GameObject* ground = world().Get(plan);
    const auto* r = ground ? ground->GetComponent<engine::PrimitiveRenderer>() : nullptr;
    if (r) bounds = r->bounds();
    // A density outside the range above 0 and up to 1 is replaced by a random one. For a ground of
    // 100 by 100, radius 2 and density 0.1, the limit is 0.1 * (10000 / 40) = 25; a fraction is
    // cut off.
    if (density <= 0 || density > 1) density = engine::Random::value();
    const engine::Vector3 size = bounds.size();
    maxSkeleton = static_cast<int>(density * (size.x * size.z / (radius * 20)));
}

void RandomSkeleton::Update() {
    // Counted anew each frame, so a place frees up once a dead skeleton is destroyed. There is one
    // try per frame, and a refused point just means another random one in the next.
    arraySkeleton = world().FindGameObjectsWithTag("Skeleton").size();
    if (static_cast<int>(arraySkeleton) >= maxSkeleton) return;
    const float x = engine::Random::Range(bounds.min().x, bounds.max().x);
    const float z = engine::Random::Range(bounds.min().z, bounds.max().z);
    TrySpawnAt(x, z);
}

engine::GameObject* RandomSkeleton::TrySpawnAt(float x, float z) {
    const engine::Vector3 point{x, 0, z};
    // The ground's own collider is one hit, so only a second one means that the place is taken.
    if (engine::Physics::OverlapSphere(point, radius).size() > 1) return nullptr;
    engine::GameObject* p = world().Get(player);
    // The default distance equals kSightDistance, so a new skeleton does not start with the knight
    // in sight.
    if (p && (point - p->transform()->position()).magnitude() <= distanceFromPlayer) return nullptr;
    engine::GameObject* skeleton = world().Instantiate(modelSkeleton);
    if (!skeleton) return nullptr;
    skeleton->transform()->SetPosition(point);
    skeleton->transform()->SetRotation(
        engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0) *
        skeleton->transform()->rotation());
    return skeleton;
}

}  // namespace knight
