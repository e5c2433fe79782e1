#pragma once
// One physics scene over Bullet: the 3D one, or the 2D one whose bodies are
// locked to the z = 0 plane. It builds the library's objects from the
// registered components, steps at the fixed step, writes poses back, and
// after each step delivers contact begin and end calls to the components
// (never from inside the library). Everything runs on the main thread in a
// fixed order, so a given input gives the same result.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class CharacterController;
class Collider;
class PhysicsBody;
class World;

class PhysicsSpace {
  public:
    PhysicsSpace(World& world, bool planar);
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    bool planar() const { return planar_; }
    Vector3 gravity{0, -9.81f, 0};

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddBody(PhysicsBody* body);
    void RemoveBody(PhysicsBody* body);

    // One step of `seconds`, then the contact calls of that step.
    void Step(float seconds);

    // Body changes made between steps.
    void BodyVelocityChanged(PhysicsBody* body);
    void BodyTeleported(PhysicsBody* body);
    void BodyImpulse(PhysicsBody* body, Vector3 impulse);
    void BodyAngularImpulse(PhysicsBody* body, Vector3 impulse);

    // Queries; `hitTriggers` tells whether trigger colliders count.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                 bool hitTriggers, RaycastHit* hit);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       uint32_t layerMask, bool hitTriggers);
    // Colliders touching or inside the sphere (2D: the circle), in the
    // order they were registered.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                         bool hitTriggers);
    CollisionFlags MoveController(CharacterController* controller, Vector3 motion);

    // Contacts at the end of the last step.
    bool IsTouching(const Collider* collider, uint32_t layerMask) const;
    bool IsTouching(const Collider* a, const Collider* b) const;
    size_t contactCount() const;

    struct Impl;  // the library's side

  private:
    World& world_;
    bool planar_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
