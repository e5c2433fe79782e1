/*
 * Forwards static queries to the physics scenes of the current world. Each call looks the system
 * up again through World::Get and picks the 3D or 2D space; 2D arguments are lifted to z = 0. The
 * trigger choice is settled here, so the spaces receive a plain yes or no.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

PhysicsSystem& System() {
    return PhysicsSystem::Of(World::Get());
}

// UseGlobal defers to queriesHitTriggers; the 2D queries take no such argument and go by that flag
// directly.
bool HitTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return Physics::queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

// Exists for its initialiser, which registers the callback at program start. The value it restores
// must match the default below.
const bool g_reset =
    ResetRegistry::Add("engine.Physics", [] { Physics::queriesHitTriggers = true; });

}  // namespace

bool Physics::queriesHitTriggers = true;

// The cast gives null for a 2D body, so this serves 3D hits.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? dynamic_cast<Rigidbody*>(collider->attachedRigidbody()) : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    return System().space3D().Raycast(origin, direction, maxDistance, layerMask,
                                      HitTriggers(triggers), hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    return System().space3D().RaycastAll(origin, direction, maxDistance, layerMask,
                                         HitTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return System().space3D().OverlapSphere(center, radius, layerMask, HitTriggers(triggers));
}

Vector3 Physics::gravity() {
    return System().space3D().gravity;
}

// Only the field changes here. The space compares it at its next step or query and rebuilds its
// bodies with the new value.
void Physics::SetGravity(Vector3 g) {
    System().space3D().gravity = g;
}

bool Physics2D::Raycast(Vector2 origin, Vector2 direction, RaycastHit* hit, float distance,
                        uint32_t layerMask) {
    return System().space2D().Raycast({origin.x, origin.y, 0}, {direction.x, direction.y, 0},
                                      distance, layerMask, Physics::queriesHitTriggers, hit);
}

// The first in registration order, not the nearest to the point.
Collider* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask) {
    const auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vector2 point, float radius,
                                                   uint32_t layerMask) {
    return System().space2D().OverlapSphere({point.x, point.y, 0}, radius, layerMask,
                                            Physics::queriesHitTriggers);
}

}  // namespace engine
