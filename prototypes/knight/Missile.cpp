/*
 * Fires missiles and resolves their blast. Launch creates one from a template and gives it a
 * velocity; after that physics moves it, Update only spins it, and the first trigger contact leads
 * to Explode, which hurts the skeletons in reach and removes the missile.
 */
#include "prototypes/knight/Missile.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "prototypes/knight/AudioManager.h"
#include "prototypes/knight/Skeleton.h"

namespace knight {

void MissileController::Start() {
    world().Destroy(gameObject(), kLifetime);
}

void MissileController::Update() {
    // The turn is about the missile's own forward axis, so it does not bend the flight. It is per
    // frame, not per second.
    transform()->Rotate({0, 0, kSpinPerFrame});
}

void MissileController::OnTriggerEnter(engine::Collider&) {
    // One explosion, even when several contacts begin in the same step.
    if (exploded_) return;
    Explode();
    // The sound player is found in the scene, not through the missile, which
    // is on its way out.
    if (auto* sounds = world().FindObjectOfType<AudioManager>())
        sounds->PlayCountinuous("Explosion");
}

void MissileController::Explode() {
    exploded_ = true;
    const engine::Vector3 at = transform()->position();
    if (engine::GameObject* effect = world().Instantiate(explosionEffect)) {
        effect->transform()->SetPosition(at);
        effect->transform()->SetRotation(transform()->rotation());
        world().Destroy(effect, kEffectSeconds);
    }
    // A skeleton's blade is a collider of its own but lacks the tag, so each skeleton is hit once,
    // through its root. The force doubles as damage: 50 health less 1500 is well below 0.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, radiusExplosion)) {
        if (c->gameObject() == gameObject()) continue;
        if (auto* body = c->GetComponent<engine::Rigidbody>())
            body->AddExplosionForce(forceExplosion, at, radiusExplosion);
        if (!c->gameObject()->CompareTag("Skeleton")) continue;
        if (auto* skeleton = c->GetComponent<SkeletonController>())
            skeleton->BeMissileAttack(forceExplosion);
    }
    world().Destroy(gameObject());
}

// Returns null if the knight is gone or the template yields nothing. From a knight at the origin
// facing +z, the missile starts at (0, 1, 1.5) with velocity (0, 0, 12).
engine::GameObject* MissileLauncher::Launch() {
    engine::GameObject* k = world().Get(knight);
    if (!k) return nullptr;
    engine::GameObject* m = world().Instantiate(missile);
    if (!m) return nullptr;
    engine::Transform* from = k->transform();
    m->transform()->SetPosition(from->position() + from->forward() * 1.5f + engine::Vector3{0, 1, 0});
    m->transform()->SetRotation(from->rotation());
    if (auto* body = m->GetComponent<engine::Rigidbody>())
        body->SetVelocity(from->forward() * missileSpeed);
    return m;
}

}  // namespace knight
