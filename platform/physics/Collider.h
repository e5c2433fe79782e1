#pragma once
// Colliders: the shapes that bodies are made of and that triggers watch.
// A collider under an enabled body of its kind (Rigidbody for the 3D
// shapes, Rigidbody2D for the 2D ones, on its object or an ancestor) moves
// with that body; without one it stays where its transform puts it. A
// trigger reports contacts and pushes nothing. Fields may be changed at any
// time; the physics scene picks changes up at its next step or query.
//
// 2D colliders live in a scene of their own, locked to the z = 0 plane:
// they meet only other 2D colliders and ignore z.
#include <cstdint>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class PhysicsBody;
class PhysicsSpace;

enum class ColliderShape { Box, Sphere, Capsule, Box2D, Circle2D, Controller };

class Collider : public Component {
  public:
    bool isTrigger = false;
    // The shape's centre in the object's own space (2D: x and y).
    Vector3 center;

    ColliderShape shape() const { return shape_; }
    bool planar() const {
        return shape_ == ColliderShape::Box2D || shape_ == ColliderShape::Circle2D;
    }
    // The enabled body this collider moves with, or null.
    PhysicsBody* attachedRigidbody() const;
    // The world-space box around the shape.
    Bounds bounds() const;
    // True when this collider touched a collider on a layer of `layerMask`
    // at the end of the last step.
    bool IsTouchingLayers(uint32_t layerMask = LayerMask::Everything) const;
    bool IsTouching(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit Collider(ColliderShape shape) : shape_(shape) {}
    PhysicsSpace* space() const { return space_; }

  private:
    friend class PhysicsSpace;
    ColliderShape shape_;
    PhysicsSpace* space_ = nullptr;
};

class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(ColliderShape::Box) {}
    Vector3 size = Vector3::one();
};

class SphereCollider : public Collider {
  public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}
    float radius = 0.5f;
};

// A capsule along the object's y axis: `height` from end to end.
class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() : Collider(ColliderShape::Capsule) {}
    float radius = 0.5f;
    float height = 2;
};

class BoxCollider2D : public Collider {
  public:
    BoxCollider2D() : Collider(ColliderShape::Box2D) {}
    Vector2 size = Vector2::one();
};

class CircleCollider2D : public Collider {
  public:
    CircleCollider2D() : Collider(ColliderShape::Circle2D) {}
    float radius = 0.5f;
};

}  // namespace engine
