/*
 * Ties colliders to the physics scene of their kind and answers questions about their shape and
 * contacts. Enabling a collider registers it with the 2D or 3D space, and the stored pointer
 * serves contact queries and controller moves until disabling clears it. Bounds and the attached
 * body come straight from transforms and components, so they need no space.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() {
    space_ = &PhysicsSystem::Of(world()).SpaceFor(planar());
    space_->AddCollider(this);
}

void Collider::OnDisable() {
    if (space_) space_->RemoveCollider(this);
    space_ = nullptr;
}

// The search starts at the collider's own object and climbs, so the nearest enabled body wins. A
// controller is moved by Move alone and has no body.
PhysicsBody* Collider::attachedRigidbody() const {
    if (shape_ == ColliderShape::Controller) return nullptr;
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* body = dynamic_cast<PhysicsBody*>(c.get());
            if (body && body->planar() == planar() && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    Vector3 half;
    switch (shape_) {
        case ColliderShape::Box:
            half = Vector3::Scale(static_cast<const BoxCollider*>(this)->size, s) * 0.5f;
            break;
        case ColliderShape::Sphere: {
            const float r = static_cast<const SphereCollider*>(this)->radius *
                            std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
            half = {r, r, r};
            break;
        }
        case ColliderShape::Capsule: {
            const auto* c = static_cast<const CapsuleCollider*>(this);
            const float r = c->radius * std::max(std::fabs(s.x), std::fabs(s.z));
            half = {r, std::max(r, c->height * std::fabs(s.y) / 2), r};
            break;
        }
        case ColliderShape::Controller: {
            const auto* c = static_cast<const CharacterController*>(this);
            const float r = c->radius * std::max(std::fabs(s.x), std::fabs(s.z));
            half = {r, std::max(r, c->height * std::fabs(s.y) / 2), r};
            break;
        }
        case ColliderShape::Box2D: {
            const Vector2 size = static_cast<const BoxCollider2D*>(this)->size;
            half = {size.x * s.x / 2, size.y * s.y / 2, 0};
            break;
        }
        case ColliderShape::Circle2D: {
            const float r = static_cast<const CircleCollider2D*>(this)->radius *
                            std::max(std::fabs(s.x), std::fabs(s.y));
            half = {r, r, 0};
            break;
        }
    }
    // A mirrored object has negative scale, which would otherwise leave negative extents.
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    // The box around the turned shape: each world axis gathers the shape's
    // half extents along it.
    const Quaternion q = t->rotation();
    // A box with half extents (1, 2, 0) turned 90 degrees about z gives ax = (0, 1, 0) and ay =
    // (-2, 0, 0), so the extent is (2, 1, 0).
    const Vector3 ax = q * Vector3{half.x, 0, 0}, ay = q * Vector3{0, half.y, 0},
                  az = q * Vector3{0, 0, half.z};
    const Vector3 extent{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                         std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                         std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    Bounds b;
    b.center = t->TransformPoint(center);
    b.extents = extent;
    return b;
}

// A disabled collider has no space and touches nothing.
bool Collider::IsTouchingLayers(uint32_t layerMask) const {
    return space_ && space_->IsTouching(this, layerMask);
}

bool Collider::IsTouching(const Collider& other) const {
    return space_ && space_->IsTouching(this, &other);
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    // Without a space there is nothing to collide with, so the whole motion is applied.
    if (!space()) {
        transform()->SetPosition(transform()->position() + motion);
        return CollisionFlags::None;
    }
    return space()->MoveController(this, motion);
}

}  // namespace engine
