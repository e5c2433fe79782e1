#pragma once
// Bodies moved by the physics scene. A dynamic body is moved by gravity,
// forces and contacts; a kinematic one only by its owner (a kinematic
// Rigidbody2D also follows its velocity). Either moves the colliders of its
// kind on its object and below; a body with no solid collider still moves
// but touches nothing.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSpace;

// What both kinds of body share; the physics scene works on this.
class PhysicsBody : public Component {
  public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;

    bool planar() const { return planar_; }
    virtual bool kinematic() const = 0;
    // 1 = the scene's gravity, 0 = none.
    virtual float gravityFactor() const = 0;

    Vector3 linearVelocity() const { return velocity_; }
    void SetLinearVelocity(Vector3 v);
    // Radians per second about each axis.
    Vector3 angularVelocityRadians() const { return angularVelocity_; }
    void SetAngularVelocityRadians(Vector3 w);
    // Teleports the body (and its object) to a world position / rotation.
    void SetWorldPosition(Vector3 p);
    void SetWorldRotation(Quaternion q);
    void ApplyForce(Vector3 force, ForceMode mode);
    void ApplyTorque(Vector3 torque, ForceMode mode);
    // A push away from `center`: `force` at the centre, falling off to 0 at
    // `radius`; nothing beyond it. `upwards` lifts the push as if the
    // centre were that much lower.
    void ApplyExplosion(float force, Vector3 center, float radius, float upwards, ForceMode mode);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit PhysicsBody(bool planar) : planar_(planar) {}

  private:
    friend class PhysicsSpace;
    bool planar_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 force_;  // accumulated until the next step
    Vector3 torque_;
    PhysicsSpace* space_ = nullptr;
};

class Rigidbody : public PhysicsBody {
  public:
    Rigidbody() : PhysicsBody(false) {}

    bool useGravity = true;
    bool isKinematic = false;
    uint8_t constraints = FreezeNone;
    // The spin limit in radians per second.
    float maxAngularVelocity = 7;

    bool kinematic() const override { return isKinematic; }
    float gravityFactor() const override { return useGravity ? 1.0f : 0.0f; }

    Vector3 velocity() const { return linearVelocity(); }
    void SetVelocity(Vector3 v) { SetLinearVelocity(v); }
    Vector3 angularVelocity() const { return angularVelocityRadians(); }
    void SetAngularVelocity(Vector3 w) { SetAngularVelocityRadians(w); }
    Vector3 position() const;
    void SetPosition(Vector3 p) { SetWorldPosition(p); }
    void MovePosition(Vector3 p) { SetWorldPosition(p); }
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force) { ApplyForce(force, mode); }
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { ApplyTorque(torque, mode); }
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force) {
        ApplyExplosion(force, center, radius, upwardsModifier, mode);
    }
};

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public PhysicsBody {
  public:
    Rigidbody2D() : PhysicsBody(true) {}

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    bool freezeRotation = false;

    bool kinematic() const override { return bodyType != RigidbodyType2D::Dynamic; }
    float gravityFactor() const override { return gravityScale; }

    Vector2 velocity() const { return linearVelocity().xy(); }
    void SetVelocity(Vector2 v) { SetLinearVelocity({v.x, v.y, 0}); }
    // Degrees per second, counter-clockwise.
    float angularVelocity() const { return angularVelocityRadians().z * Mathf::Rad2Deg; }
    void SetAngularVelocity(float degrees) {
        SetAngularVelocityRadians({0, 0, degrees * Mathf::Deg2Rad});
    }
    Vector2 position() const;
    void SetPosition(Vector2 p);
    void MovePosition(Vector2 p) { SetPosition(p); }
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force) {
        ApplyForce({force.x, force.y, 0}, mode);
    }
};

}  // namespace engine
