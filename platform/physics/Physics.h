#pragma once
// Queries of the current world's physics scenes: rays and overlaps in 3D
// (Physics) and in the 2D plane (Physics2D). Triggers count unless asked
// otherwise.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr,
                        float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
        uint32_t layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, uint32_t layerMask = LayerMask::Everything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    // Whether queries report triggers when asked with UseGlobal.
    static bool queriesHitTriggers;
};

class Physics2D {
  public:
    // The first hit along the ray in the plane; `hit->collider` null when none.
    static bool Raycast(Vector2 origin, Vector2 direction, RaycastHit* hit = nullptr,
                        float distance = Physics::kInfinity,
                        uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static Collider* OverlapCircle(Vector2 point, float radius,
                                   uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider*> OverlapCircleAll(
        Vector2 point, float radius, uint32_t layerMask = LayerMask::DefaultRaycastLayers);
};

}  // namespace engine
