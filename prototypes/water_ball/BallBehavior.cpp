/*
 * Moves the ball between two states, carried and free. Carried means being a child of a swimmer's
 * anchor with a kinematic body and a trigger collider; the parent chain itself is the record of
 * who holds it. Shoot and Reset both go through ReleaseBallFromHolder first, so that the swimmer
 * is told and the body is movable before it gets an impulse or a new place.
 */
#include "prototypes/water_ball/BallBehavior.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/view3d/Camera.h"
#include "prototypes/water_ball/RespawnBehavior.h"
#include "prototypes/water_ball/SwimmerBehavior.h"

namespace water_ball {

void BallBehavior::Start() {
    respawn = GetComponent<RespawnBehavior>();
}

bool BallBehavior::IsHeldByPlayer() const {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    return grand && grand->gameObject()->CompareTag("Player");
}

SwimmerBehavior* BallBehavior::Holder() const {
    if (!IsHeldByPlayer()) return nullptr;
    return transform()->parent()->parent()->gameObject()->GetComponent<SwimmerBehavior>();
}

void BallBehavior::SetCarried(bool carried) {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = carried;
        // Motion is cleared both ways: a caught ball keeps no old speed, and a released one starts
        // from rest.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (auto* shape = GetComponent<engine::SphereCollider>()) shape->isTrigger = carried;
}

void BallBehavior::Pickup(SwimmerBehavior* swimmer) {
    if (!swimmer) return;
    engine::Transform* anchor = swimmer->transform()->Find("BallAnchor");
    // Nothing has been changed up to here, so a swimmer without an anchor leaves the ball as it
    // was.
    if (!anchor) return;
    SetCarried(true);
    transform()->SetParent(anchor, false);
    transform()->SetLocalPosition({1, 0, 0});
    transform()->SetLocalRotation(engine::Quaternion::identity());
    swimmer->HandleBallPickup();
}

void BallBehavior::ReleaseBallFromHolder() {
    // The holder is found through the parents, so it has to be told before the ball is detached.
    if (SwimmerBehavior* holder = Holder()) holder->HandleBallRelease();
    // A ball that is already free stops here and keeps its speed and collider settings.
    if (!transform()->parent()) return;
    transform()->SetParent(nullptr, true);
    engine::Vector3 p = transform()->position();
    // The ball goes back to the plane of play at height 0, whatever height the anchor had.
    p.y = 0;
    transform()->SetPosition(p);
    SetCarried(false);
}

void BallBehavior::Shoot(engine::Vector3 force) {
    ReleaseBallFromHolder();
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(force * kShotToSpeed * body->mass, engine::ForceMode::Impulse);
}

void BallBehavior::Reset(bool isNeutral) {
    ReleaseBallFromHolder();
    for (SwimmerBehavior* s : SwimmerBehavior::allSwimmers())
        s->Reset();
    const engine::Vector3 at = GetNewPosition(isNeutral);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetPosition(at);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    } else {
        transform()->SetPosition(at);
    }
}

engine::Vector3 BallBehavior::GetNewPosition(bool isNeutral) {
    RespawnType type = RespawnType::Randomize;
    if (!isNeutral && SwimmerBehavior::LastPossession() == PlayerType::PlayerOne)
        type = RespawnType::RandomizeRightOnly;
    // Without a RespawnBehavior the ball goes to the origin.
    if (!respawn) return {};
    const engine::Vector2 p = respawn->Respawn(type);
    // The flat place's second value becomes z, so (3, -2) turns into (3, 0, -2).
    return {p.x, 0, p.y};
}

void BallBehavior::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Respawn")) return;
    // An exit reported while the ball's centre is still within the zone's bounds does not count as
    // out.
    if (other.bounds().Contains(transform()->position())) return;
    if (engine::Camera* camera = engine::Camera::main())
        engine::SoundSource::PlayClipAtPoint(Whistle, camera->transform()->position());
    Reset(false);
}

}  // namespace water_ball
