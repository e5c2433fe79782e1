#pragma once
// A kinematic mover: a capsule along the object's y axis that Move slides
// along the solid colliders in its way (triggers it passes through, and
// they report it, with the mover as the other collider). isGrounded tells
// whether the last Move ended on ground.
#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class CharacterController : public Collider {
  public:
    CharacterController() : Collider(ColliderShape::Controller) {}

    float radius = 0.5f;
    float height = 2;
    float skinWidth = 0.02f;
    // Surfaces up to this steepness (degrees) count as ground.
    float slopeLimit = 45;

    // Moves by `motion` (world units), sliding along what it meets.
    CollisionFlags Move(Vector3 motion);
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The speed of the last Move.
    Vector3 velocity() const { return velocity_; }

  private:
    friend class PhysicsSpace;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine
