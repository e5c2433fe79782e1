/*
 * Keeps a body's velocity and pending force and torque, and reports changes to the physics space
 * it has joined. OnEnable joins the space for the body's kind and OnDisable leaves it, so space_
 * is set just between the two; outside that time the setters still store their values but notify
 * nobody. Pushes are added to force_ and torque_, handed to the space as impulses, or turned into
 * a velocity change at once.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

void PhysicsBody::OnEnable() {
    space_ = &PhysicsSystem::Of(world()).SpaceFor(planar_);
    space_->AddBody(this);
}

void PhysicsBody::OnDisable() {
    if (space_) space_->RemoveBody(this);
    space_ = nullptr;
}

void PhysicsBody::SetLinearVelocity(Vector3 v) {
    if (planar_) v.z = 0;
    velocity_ = v;
    if (space_) space_->BodyVelocityChanged(this);
}

void PhysicsBody::SetAngularVelocityRadians(Vector3 w) {
    if (planar_) w = {0, 0, w.z};
    angularVelocity_ = w;
    if (space_) space_->BodyVelocityChanged(this);
}

void PhysicsBody::SetWorldPosition(Vector3 p) {
    transform()->SetPosition(p);
    if (space_) space_->BodyTeleported(this);
}

void PhysicsBody::SetWorldRotation(Quaternion q) {
    transform()->SetRotation(q);
    if (space_) space_->BodyTeleported(this);
}

void PhysicsBody::ApplyForce(Vector3 force, ForceMode mode) {
    if (kinematic()) return;
    if (planar_) force.z = 0;
    // The floor keeps the impulse division below finite when mass is zero or negative.
    const float m = std::max(1e-4f, mass);
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            // Scaled by mass so that it can share the force sum: an acceleration of 2 on a mass of
            // 5 adds 10.
            force_ += force * m;
            break;
        case ForceMode::Impulse:
            if (space_) {
                space_->BodyImpulse(this, force);
            } else {
                velocity_ += force / m;
            }
            break;
        case ForceMode::VelocityChange:
            SetLinearVelocity(velocity_ + force);
            break;
    }
}

void PhysicsBody::ApplyTorque(Vector3 torque, ForceMode mode) {
    if (kinematic()) return;
    if (planar_) torque = {0, 0, torque.z};
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            torque_ += torque * std::max(1e-4f, mass);
            break;
        case ForceMode::Impulse:
            if (space_) space_->BodyAngularImpulse(this, torque);
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocityRadians(angularVelocity_ + torque);
            break;
    }
}

void PhysicsBody::ApplyExplosion(float force, Vector3 center, float radius, float upwards,
                                 ForceMode mode) {
    const Vector3 at = transform()->position();
    const Vector3 from = center - Vector3{0, upwards, 0};
    // Strength uses the distance to the true centre, direction the lowered one, so upwards tilts
    // the push without weakening it. With radius 10 and distance 4 the falloff is 0.6; a radius of
    // 0 or less gives full force at any distance.
    const float distance = Vector3::Distance(at, center);
    if (radius > 0 && distance > radius) return;
    Vector3 dir = (at - from).normalized();
    // A unit vector has squared length 1, so this catches a body with no direction from the
    // lowered centre.
    if (dir.sqrMagnitude() < 0.5f) dir = Vector3::up();
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    ApplyForce(dir * (force * falloff), mode);
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

Vector2 Rigidbody2D::position() const {
    return transform()->position().xy();
}

void Rigidbody2D::SetPosition(Vector2 p) {
    SetWorldPosition({p.x, p.y, transform()->position().z});
}

}  // namespace engine
