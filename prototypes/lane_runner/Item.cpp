/*
 * Turns the runner's touch into the end of a pickup and the start of what it gives. Each kind
 * first runs the shared Item step, which leaves the effect and destroys the object, then calls
 * GameAttribute or PlayerController. Members are still used after that step, so the order relies
 * on the object outliving the Destroy call.
 */
#include "prototypes/lane_runner/Item.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "prototypes/lane_runner/GameAttribute.h"
#include "prototypes/lane_runner/PlayerController.h"

namespace lane_runner {

bool Item::IsRunner(const engine::Collider& other) {
    return other.gameObject()->CompareTag("Player");
}

void Item::Update() {
    transform()->Rotate(engine::Vector3::up(), rotateSpeed * world().time().deltaTime);
}

void Item::HitItem() {
    // Keeps a second touch, or the magnet's pull after a touch, from leaving another effect.
    if (taken_) return;
    taken_ = true;
    PlayerController* runner = PlayerController::instance();
    if (runner && !hitEffect.empty()) {
        if (engine::GameObject* effect = world().Instantiate(hitEffect, runner->transform()))
            effect->transform()->SetLocalPosition({0, 0.5f, 0});
    }
    world().Destroy(gameObject());
}

void Item::OnTriggerEnter(engine::Collider& other) {
    if (IsRunner(other)) HitItem();
}

void Coin::Collect() {
    // Item's flag is already set when a touch gets here, so counting needs a flag of its own.
    if (counted_) return;
    counted_ = true;
    if (GameAttribute* a = GameAttribute::instance()) a->AddCoin(1);
}

void Coin::OnTriggerEnter(engine::Collider& other) {
    Item::OnTriggerEnter(other);
    if (IsRunner(other)) Collect();
}

void Magnet::OnTriggerEnter(engine::Collider& other) {
    Item::OnTriggerEnter(other);
    if (!IsRunner(other)) return;
    if (PlayerController* p = PlayerController::instance()) p->UseMagnet();
}

void Multiply::OnTriggerEnter(engine::Collider& other) {
    Item::OnTriggerEnter(other);
    if (!IsRunner(other)) return;
    if (PlayerController* p = PlayerController::instance()) p->Multiply();
}

void Shoe::OnTriggerEnter(engine::Collider& other) {
    Item::OnTriggerEnter(other);
    if (!IsRunner(other)) return;
    if (PlayerController* p = PlayerController::instance()) p->UseShoe();
}

void Star::OnTriggerEnter(engine::Collider& other) {
    Item::OnTriggerEnter(other);
    if (!IsRunner(other)) return;
    if (PlayerController* p = PlayerController::instance()) p->QuickMove();
}

}  // namespace lane_runner
