#pragma once
// Value types of the physics adapter: force modes, hits and contacts.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class PhysicsBody;
class GameObject;
class Transform;

// How AddForce applies its vector: over the next step as a force or an
// acceleration, or at once as an impulse or a change of velocity.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether queries report trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Layer masks: bit n stands for layer n.
namespace LayerMask {
constexpr uint32_t Everything = 0xffffffffu;
constexpr uint32_t IgnoreRaycastLayer = 2;
// Every layer but "Ignore Raycast" (layer 2).
constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
}  // namespace LayerMask

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // pointing from the other collider towards this one
    float separation = 0;
};

// What a collision call is given: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    PhysicsBody* rigidbody = nullptr;  // the other side's body, if any
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

// Which sides of a kinematic mover touched something during a move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

// Freezes of a body's motion.
enum RigidbodyConstraints : uint8_t {
    FreezeNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};

}  // namespace engine
