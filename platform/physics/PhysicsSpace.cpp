/*
 * Runs one scene, 3D or planar, on a Bullet dynamics world. Colliders and bodies are only listed
 * when registered; a step or query turns the lists into Bullet objects if they or their settings
 * changed. A step copies transforms in, applies forces, simulates, writes poses and velocities
 * back, and last compares touching pairs with the previous step to send Enter and Exit calls.
 * Queries and controller moves share the same build and sync. Records hold raw pointers to
 * colliders and bodies, so removing one clears all records at once.
 */
#include "platform/physics/PhysicsSpace.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// 2D shapes are prisms this deep along z, so that z never matters.
constexpr float kPlanarDepth = 50.0f;
// Points closer than this count as touching.
constexpr float kTouchDistance = 0.005f;
// Ray length used when the caller's distance is infinite, NaN or larger than this, as a Bullet ray
// needs a finite end point.
constexpr float kFarDistance = 100000.0f;

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 Ev(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Eq(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Its comparison is how the sync methods tell whether a transform has changed since its pose was
// stored.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose&) const = default;
};

btTransform ToBt(const Pose& p) {
    return btTransform(Bt(p.rotation), Bt(p.position));
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

struct BodyRec;

// What every library object points back to.
struct Owner {
    Collider* collider = nullptr;  // a collider with an object of its own
    BodyRec* body = nullptr;       // a body (its solid colliders are the children)
};

// The Bullet side of a collider with an object of its own: a trigger, a controller, or a solid one
// without a body. The object only points at the shape, which is declared first so that it is
// destroyed after the object.
struct ColliderRec {
    Collider* collider = nullptr;
    PhysicsBody* follows = nullptr;  // the body a trigger moves with
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Owner owner;
    Pose pose;
};

// The Bullet side of a body. Index i in children is also the child index in compound, which
// ColliderOf relies on to turn a hit back into a collider. shapes owns the child shapes, since
// btCompoundShape merely points at them; rigid is declared after them so that it is destroyed
// first.
struct BodyRec {
    PhysicsBody* body = nullptr;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Collider*> children;
    Owner owner;
    Pose written;  // the pose last written to (or read from) the object
};

// Names its colliders by serial rather than by pointer, so it can outlast them; Deliver looks them
// up again.
struct PairState {
    uint64_t a = 0, b = 0;  // collider serials, a < b
    bool trigger = false;
    Vector3 point, normal;  // normal from b towards a
    Vector3 velocityA, velocityB;
};

using PairKey = std::pair<uint64_t, uint64_t>;

// Lets through only pairs that can ever report or push: at least one side
// moves, and never a body against its own triggers.
struct PairFilter : btOverlapFilterCallback {
    // An installed callback replaces Bullet's own group and mask test, so that test is repeated
    // here. Of the pairs that pass, two standing objects, such as a wall and a trigger without a
    // body, are refused before any contact points are computed. Pairs of a body and its own
    // trigger are dropped later, in GatherContacts.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const auto* w0 = static_cast<const Owner*>(o0->getUserPointer());
        const auto* w1 = static_cast<const Owner*>(o1->getUserPointer());
        if (!w0 || !w1) return true;
        return Moving(*w0) || Moving(*w1);
    }
    static bool Moving(const Owner& o);
};

}  // namespace

// Member order matters: the dispatcher takes the configuration, and the dynamics world takes the
// four parts above it, so those must be built earlier and destroyed later.
struct PhysicsSpace::Impl {
    World& world;
    bool planar;
    PhysicsSpace* self = nullptr;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<Collider*> colliders;  // registration order
    std::vector<PhysicsBody*> bodies;
    std::vector<std::unique_ptr<ColliderRec>> colliderRecs;
    std::vector<std::unique_ptr<BodyRec>> bodyRecs;
    // The values the present records were built from, as listed by CurrentSignature.
    std::vector<float> signature;
    // Set when a registration list changes. It starts true, so the first step or query builds.
    bool dirty = true;
    // Pairs touching at the end of the last step, less those of removed colliders. Being keyed by
    // serials, they survive a rebuild, and a pair that still touches gets no second Enter.
    std::map<PairKey, PairState> contacts;

    Impl(World& w, bool p) : world(w), planar(p) {
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        // Bounding boxes are refreshed for static objects too, since SyncCollidersFromTransforms
        // may move them.
        dynamics.setForceUpdateAllAabbs(true);
    }
    ~Impl() { Clear(); }

    // --- poses ---------------------------------------------------------------
    Pose PoseOf(const Transform* t, Vector3 localOffset) const {
        // Scale affects where the offset point lands but is not part of the pose; MakeShape bakes
        // it into the shape.
        Pose p{t->TransformPoint(localOffset), t->rotation().normalized()};
        if (planar) Flatten(p);
        return p;
    }
    // Puts a pose in the z = 0 plane and keeps only a turn about z, read from where the x axis
    // points: an axis at (0, 1, 0) gives atan2(1, 0), which is 90 degrees.
    static void Flatten(Pose& p) {
        const Vector3 x = p.rotation * Vector3::right();
        const float angle = std::atan2(x.y, x.x) * Mathf::Rad2Deg;
        p.position.z = 0;
        p.rotation = Quaternion::AngleAxis(angle, Vector3::forward());
    }

    // Climbs like Collider::attachedRigidbody, but goes by the bodies registered in this scene
    // instead of their enabled state, so the result is a body that Rebuild makes a record for.
    PhysicsBody* AttachedBody(const Collider* c) const {
        if (c->shape() == ColliderShape::Controller) return nullptr;
        for (const Transform* t = c->transform(); t; t = t->parent()) {
            for (const auto& comp : t->gameObject()->components()) {
                auto* body = dynamic_cast<PhysicsBody*>(comp.get());
                if (!body || body->planar() != c->planar()) continue;
                if (std::find(bodies.begin(), bodies.end(), body) != bodies.end()) return body;
            }
        }
        return nullptr;
    }

    // --- shapes --------------------------------------------------------------
    std::unique_ptr<btCollisionShape> MakeShape(const Collider* c) const {
        // The object's world scale goes into the dimensions, as the Bullet transforms carry none.
        // Magnitudes are used because a mirrored object has negative scale. Radii and half extents
        // are held to at least 1e-3, so a zero size or scale still gives a usable shape.
        const Vector3 s = c->transform()->lossyScale();
        switch (c->shape()) {
            case ColliderShape::Box: {
                const Vector3 size = static_cast<const BoxCollider*>(c)->size;
                return std::make_unique<btBoxShape>(
                    btVector3(std::max(1e-3f, std::fabs(size.x * s.x) / 2),
                              std::max(1e-3f, std::fabs(size.y * s.y) / 2),
                              std::max(1e-3f, std::fabs(size.z * s.z) / 2)));
            }
            case ColliderShape::Sphere: {
                const float r = static_cast<const SphereCollider*>(c)->radius *
                                std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
                return std::make_unique<btSphereShape>(std::max(1e-3f, r));
            }
            case ColliderShape::Capsule: {
                const auto* cap = static_cast<const CapsuleCollider*>(c);
                const float r = std::max(1e-3f, cap->radius * MaxAbs(s.x, s.z));
                // Bullet's capsule height is the straight part between the two caps. Radius 0.5
                // and height 2 give 2 - 2 * 0.5 = 1; a height below the diameter gives 0, which
                // leaves a sphere.
                const float h = std::max(0.0f, cap->height * std::fabs(s.y) - 2 * r);
                return std::make_unique<btCapsuleShape>(r, h);
            }
            case ColliderShape::Controller: {
                const auto* cc = static_cast<const CharacterController*>(c);
                const float r = std::max(1e-3f, cc->radius * MaxAbs(s.x, s.z));
                const float h = std::max(0.0f, cc->height * std::fabs(s.y) - 2 * r);
                return std::make_unique<btCapsuleShape>(r, h);
            }
            case ColliderShape::Box2D: {
                const Vector2 size = static_cast<const BoxCollider2D*>(c)->size;
                // Bullet takes half extents, so the prism reaches from z = -50 to z = 50 around
                // the plane.
                return std::make_unique<btBoxShape>(
                    btVector3(std::max(1e-3f, std::fabs(size.x * s.x) / 2),
                              std::max(1e-3f, std::fabs(size.y * s.y) / 2), kPlanarDepth));
            }
            case ColliderShape::Circle2D: {
                const float r = std::max(
                    1e-3f, static_cast<const CircleCollider2D*>(c)->radius * MaxAbs(s.x, s.y));
                return std::make_unique<btCylinderShapeZ>(btVector3(r, r, kPlanarDepth));
            }
        }
        return nullptr;
    }

    // Appends what the collider's shape and its place in the build depend on. A field that
    // MakeShape or BuildBody comes to use must be added here as well, or changes to it go
    // unnoticed until something else forces a rebuild. Layers are absent because Accept reads them
    // at query time.
    void AddSignature(const Collider* c, std::vector<float>& out) const {
        out.push_back(static_cast<float>(c->shape()));
        out.push_back(c->isTrigger ? 1.0f : 0.0f);
        const Vector3 s = c->transform()->lossyScale();
        out.insert(out.end(), {c->center.x, c->center.y, c->center.z, s.x, s.y, s.z});
        switch (c->shape()) {
            case ColliderShape::Box: {
                const Vector3 v = static_cast<const BoxCollider*>(c)->size;
                out.insert(out.end(), {v.x, v.y, v.z});
                break;
            }
            case ColliderShape::Sphere:
                out.push_back(static_cast<const SphereCollider*>(c)->radius);
                break;
            case ColliderShape::Capsule: {
                const auto* cap = static_cast<const CapsuleCollider*>(c);
                out.insert(out.end(), {cap->radius, cap->height});
                break;
            }
            case ColliderShape::Controller: {
                const auto* cc = static_cast<const CharacterController*>(c);
                out.insert(out.end(), {cc->radius, cc->height});
                break;
            }
            case ColliderShape::Box2D: {
                const Vector2 v = static_cast<const BoxCollider2D*>(c)->size;
                out.insert(out.end(), {v.x, v.y});
                break;
            }
            case ColliderShape::Circle2D:
                out.push_back(static_cast<const CircleCollider2D*>(c)->radius);
                break;
        }
        const PhysicsBody* body = AttachedBody(c);
        // The remainder stays below 1000003, and a float holds whole numbers exactly up to
        // 16777216; a large serial could round to the value of its neighbour. No remainder equals
        // -1, so that can mean no body.
        out.push_back(body ? static_cast<float>(body->serial() % 1000003) : -1.0f);
        // Triggers and colliders without a body are left out, because SyncCollidersFromTransforms
        // moves their objects without a rebuild.
        if (body && !c->isTrigger) {
            // A child's place on its body is baked into the compound.
            const Transform* bt = body->transform();
            const Vector3 local = bt->rotation().Inverse() *
                                  (c->transform()->TransformPoint(c->center) - bt->position());
            const Quaternion q = bt->rotation().Inverse() * c->transform()->rotation();
            out.insert(out.end(), {local.x, local.y, local.z, q.x, q.y, q.z, q.w});
        }
    }

    // Flattens gravity, the bodies' settings and the colliders into one list, in registration
    // order. The entries are never read back, only compared with the stored list. Velocities and
    // the bodies' own poses are left out, since they change as the simulation runs and are synced
    // separately.
    std::vector<float> CurrentSignature() const {
        std::vector<float> out{self->gravity.x, self->gravity.y, self->gravity.z};
        for (const PhysicsBody* b : bodies) {
            out.push_back(b->kinematic() ? 1.0f : 0.0f);
            out.insert(out.end(), {b->mass, b->drag, b->angularDrag, b->gravityFactor()});
            if (const auto* r = dynamic_cast<const Rigidbody*>(b)) {
                out.push_back(r->constraints);
            } else if (const auto* r2 = dynamic_cast<const Rigidbody2D*>(b)) {
                out.push_back(r2->freezeRotation ? 1.0f : 0.0f);
                out.push_back(static_cast<float>(r2->bodyType));
            }
        }
        for (const Collider* c : colliders)
            AddSignature(c, out);
        return out;
    }

    // --- building ------------------------------------------------------------
    void Clear() {
        // Objects leave the Bullet world before the records that own them are freed, because the
        // world keeps plain pointers. The registration lists and contacts stay, and a later
        // Rebuild starts from those lists.
        for (auto& rec : colliderRecs)
            dynamics.removeCollisionObject(rec->object.get());
        for (auto& rec : bodyRecs)
            dynamics.removeRigidBody(rec->rigid.get());
        colliderRecs.clear();
        bodyRecs.clear();
    }

    // Makes every record anew. Motion carries on across it, because BuildBody takes velocities
    // from the body's fields and the pose from its transform. The signature is taken last, from
    // the values the build has just used.
    void Rebuild() {
        Clear();
        for (PhysicsBody* body : bodies)
            BuildBody(body);
        for (Collider* c : colliders) {
            if (!c->isTrigger && AttachedBody(c)) continue;  // part of its body
            BuildCollider(c);
        }
        signature = CurrentSignature();
        dirty = false;
    }

    void BuildBody(PhysicsBody* body) {
        auto rec = std::make_unique<BodyRec>();
        rec->body = body;
        // The record lives on the heap, so the address of its owner stays good when the unique_ptr
        // is moved into bodyRecs.
        rec->owner.body = rec.get();
        rec->compound = std::make_unique<btCompoundShape>();
        const Transform* bt = body->transform();
        const Quaternion bodyInverse = bt->rotation().Inverse();
        for (Collider* c : colliders) {
            if (c->isTrigger || AttachedBody(c) != body) continue;
            auto shape = MakeShape(c);
            // The collider's centre and rotation in the body's frame. Only the body's rotation and
            // position are undone, not its scale, which is already part of the shape and of the
            // distance between the two.
            Vector3 local =
                bodyInverse * (c->transform()->TransformPoint(c->center) - bt->position());
            Quaternion q = (bodyInverse * c->transform()->rotation()).normalized();
            if (planar) {
                Pose p{local, q};
                Flatten(p);
                local = p.position;
                q = p.rotation;
            }
            // The compound child and the children entry are added together, which keeps their
            // indices equal.
            rec->compound->addChildShape(btTransform(Bt(q), Bt(local)), shape.get());
            rec->shapes.push_back(std::move(shape));
            rec->children.push_back(c);
        }
        const bool solid = !rec->children.empty();
        btCollisionShape* shape = rec->compound.get();
        if (!solid) {
            // Moves, touches nothing: a tiny shape that no pair ever sees.
            rec->shapes.push_back(std::make_unique<btSphereShape>(0.01f));
            shape = rec->shapes.back().get();
        }
        const bool kinematic = body->kinematic();
        // Bullet reads mass 0 as immovable, so a dynamic body gets at least 1e-4, the same floor
        // BodyImpulse uses.
        const float mass = kinematic ? 0.0f : std::max(1e-4f, body->mass);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) shape->calculateLocalInertia(mass, inertia);
        // No motion state is given, so poses are set and read on the body directly. Bullet takes
        // the centre of mass to be the body's origin, which here is the object's position wherever
        // its colliders sit.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = planar ? 0.4f : 0.6f;
        info.m_restitution = 0;
        rec->rigid = std::make_unique<btRigidBody>(info);
        btRigidBody* rb = rec->rigid.get();
        rb->setUserPointer(&rec->owner);
        const Pose pose = PoseOf(bt, {});
        rb->setWorldTransform(ToBt(pose));
        rb->setInterpolationWorldTransform(ToBt(pose));
        rec->written = pose;
        if (kinematic)
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Without this flag addRigidBody would overwrite the body's gravity with the world's own.
        // Gravity is set per body after it is added, scaled by gravityFactor.
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // The body never falls asleep, so a force or velocity given later takes effect without a
        // call to wake it.
        rb->forceActivationState(DISABLE_DEACTIVATION);
        ApplyFactors(*rec);
        const float step = std::max(1e-4f, world.time().fixedDeltaTime);
        // Converts drag per step to Bullet's damping, which leaves (1 - damping)^step of the speed
        // after a step. Drag 2 at a step of 0.02 should keep 0.96; 0.96^50 is about 0.13, so
        // damping is about 0.87, and 0.13^0.02 is 0.96 again. Drag of 50 or more at that step
        // keeps nothing.
        auto damping = [step](float drag) {
            const float keep = std::max(0.0f, 1.0f - drag * step);
            return Mathf::Clamp01(1.0f - std::pow(keep, 1.0f / step));
        };
        rb->setDamping(damping(body->drag), damping(body->angularDrag));
        // Group and mask 0 fail the test in PairFilter against everything, while mask -1 accepts
        // all groups.
        const int group = solid ? 1 : 0;
        dynamics.addRigidBody(rb, group, solid ? -1 : 0);
        rb->setGravity(Bt(self->gravity * (kinematic ? 0.0f : body->gravityFactor())));
        // Restores the motion a body had before a rebuild, or was given before its first one.
        rb->setLinearVelocity(Bt(body->velocity_));
        rb->setAngularVelocity(Bt(body->angularVelocity_));
        bodyRecs.push_back(std::move(rec));
    }

    void ApplyFactors(BodyRec& rec) {
        // A factor of 0 makes Bullet drop forces and impulses along or about that axis, which is
        // how frozen axes hold. A 2D body is left with x, y and a turn about z.
        btVector3 linear(1, 1, 1), angular(1, 1, 1);
        if (const auto* r = dynamic_cast<const Rigidbody*>(rec.body)) {
            const uint8_t c = r->constraints;
            linear = {c & FreezePositionX ? 0.f : 1.f, c & FreezePositionY ? 0.f : 1.f,
                      c & FreezePositionZ ? 0.f : 1.f};
            angular = {c & FreezeRotationX ? 0.f : 1.f, c & FreezeRotationY ? 0.f : 1.f,
                       c & FreezeRotationZ ? 0.f : 1.f};
        }
        if (const auto* r2 = dynamic_cast<const Rigidbody2D*>(rec.body)) {
            linear = {1, 1, 0};
            angular = {0, 0, r2->freezeRotation ? 0.f : 1.f};
        }
        rec.rigid->setLinearFactor(linear);
        rec.rigid->setAngularFactor(angular);
    }

    void BuildCollider(Collider* c) {
        auto rec = std::make_unique<ColliderRec>();
        rec->collider = c;
        rec->owner.collider = c;
        // Only a trigger can follow a body here: Rebuild skips solid colliders that have one, as
        // they are part of its compound.
        rec->follows = c->isTrigger ? AttachedBody(c) : nullptr;
        rec->shape = MakeShape(c);
        rec->object = std::make_unique<btCollisionObject>();
        btCollisionObject* o = rec->object.get();
        o->setCollisionShape(rec->shape.get());
        o->setUserPointer(&rec->owner);
        int flags = o->getCollisionFlags();
        // Kinematic marks an object that is moved from outside while the scene runs; the others
        // count as static scenery.
        const bool moving = rec->follows || c->shape() == ColliderShape::Controller;
        flags |=
            moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        // Bullet still computes contact points for such an object but applies no push.
        // SweepCallback goes by the same flag to let controllers through.
        if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(flags);
        o->setFriction(planar ? 0.4f : 0.6f);
        o->forceActivationState(DISABLE_DEACTIVATION);
        rec->pose = PoseOf(c->transform(), c->center);
        o->setWorldTransform(ToBt(rec->pose));
        dynamics.addCollisionObject(o, 1, -1);
        colliderRecs.push_back(std::move(rec));
    }

    void EnsureBuilt() {
        // The settings are listed afresh at each call, which is what allows fields to be written
        // directly, without notice to the space. This must run before the records are used, as a
        // removal leaves them empty.
        if (dirty || CurrentSignature() != signature) Rebuild();
    }

    // --- syncing -------------------------------------------------------------
    void SyncCollidersFromTransforms() {
        // Covers triggers carried by a body as well: their transforms change when the body's pose
        // is written back.
        for (auto& rec : colliderRecs) {
            const Pose p = PoseOf(rec->collider->transform(), rec->collider->center);
            if (p == rec->pose) continue;
            rec->pose = p;
            rec->object->setWorldTransform(ToBt(p));
        }
    }

    void SyncBodiesFromTransforms() {
        for (auto& rec : bodyRecs) {
            // written holds the pose the simulation last left, so a difference means that other
            // code moved the object or one of its parents.
            const Pose p = PoseOf(rec->body->transform(), {});
            if (p == rec->written) continue;
            // Moved by its owner since the last step: teleport.
            rec->written = p;
            rec->rigid->setWorldTransform(ToBt(p));
            // Bullet derives a kinematic body's velocity from the gap between its interpolation
            // and world transforms. Setting both closes the gap, so a teleport lends it no speed
            // to pass on to what it touches.
            rec->rigid->setInterpolationWorldTransform(ToBt(p));
        }
    }

    void WritePose(BodyRec& rec, const btTransform& t) {
        Transform* tr = rec.body->transform();
        Pose p{Ev(t.getOrigin()), Eq(t.getRotation()).normalized()};
        if (planar) {
            // The simulated z is 0 throughout, so the object keeps its own z.
            const float z = tr->position().z;
            tr->SetPosition({p.position.x, p.position.y, z});
            Flatten(p);
            // Keep whatever tilt the object has about x and y.
            const Vector3 e = tr->eulerAngles();
            const Vector3 x = p.rotation * Vector3::right();
            tr->SetEulerAngles({e.x, e.y, std::atan2(x.y, x.x) * Mathf::Rad2Deg});
        } else {
            tr->SetPosition(p.position);
            tr->SetRotation(p.rotation);
        }
        // Read back through the transform instead of copied from p, so that rounding on the way
        // through a parent does not look like an outside move at the next sync.
        rec.written = PoseOf(tr, {});
    }

    void MoveKinematicBodies(float dt) {
        // Bullet does not integrate kinematic bodies, so 2D ones with a velocity are advanced by
        // hand: (3, 0, 0) over 0.02 seconds moves 0.06 along x, and w is in radians per second.
        // The interpolation transform stays behind, and Bullet gets the body's speed for contacts
        // from that gap. Other kinematic bodies move through their transforms.
        for (auto& rec : bodyRecs) {
            auto* r2 = dynamic_cast<Rigidbody2D*>(rec->body);
            if (!r2 || r2->bodyType != RigidbodyType2D::Kinematic) continue;
            const Vector3 v = rec->body->velocity_;
            const float w = rec->body->angularVelocity_.z;
            if (v == Vector3{} && w == 0) continue;
            btTransform t = rec->rigid->getWorldTransform();
            t.setOrigin(t.getOrigin() + Bt(v * dt));
            t.setRotation(btQuaternion(btVector3(0, 0, 1), w * dt) * t.getRotation());
            rec->rigid->setWorldTransform(t);
            rec->rigid->setLinearVelocity(Bt(v));
            WritePose(*rec, t);
        }
    }

    // --- contacts ------------------------------------------------------------
    Collider* ColliderOf(const btCollisionObject* o, int childIndex) const {
        // A body's object stands for several colliders, and the child index picks one of them.
        // When the index is out of range, such as the -1 used where no child is known, the first
        // child is returned. The result is null for an object without an owner and for a body
        // without solid colliders.
        const auto* owner = static_cast<const Owner*>(o->getUserPointer());
        if (!owner) return nullptr;
        if (owner->collider) return owner->collider;
        if (!owner->body || owner->body->children.empty()) return nullptr;
        const auto& kids = owner->body->children;
        if (childIndex < 0 || childIndex >= static_cast<int>(kids.size())) return kids.front();
        return kids[static_cast<size_t>(childIndex)];
    }

    PhysicsBody* BodyOf(const Collider* c) const {
        // Answers from the records, so it describes the present build and not the hierarchy as it
        // is now. A controller or a solid collider without a body has a record whose follows is
        // null.
        for (const auto& rec : colliderRecs) {
            if (rec->collider == c) return rec->follows;
        }
        for (const auto& rec : bodyRecs) {
            if (std::find(rec->children.begin(), rec->children.end(), c) != rec->children.end())
                return rec->body;
        }
        return nullptr;
    }

    bool Moves(const Collider* c) const {
        return c->shape() == ColliderShape::Controller || BodyOf(c) != nullptr;
    }
    bool Dynamic(const Collider* c) const {
        const PhysicsBody* b = BodyOf(c);
        return b && !b->kinematic();
    }

    std::map<PairKey, PairState> GatherContacts() {
        // Reduces Bullet's manifolds to one state per pair of colliders. Within a manifold the
        // deepest point stands for the contact.
        std::map<PairKey, PairState> now;
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btManifoldPoint* best = nullptr;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                // Bullet also keeps points whose surfaces are still slightly apart. A gap of 0.01
                // is passed over, while 0.004 or an overlap, which has a negative distance,
                // counts.
                if (p.getDistance() > kTouchDistance) continue;
                if (!best || p.getDistance() < best->getDistance()) best = &p;
            }
            if (!best) continue;
            Collider* c0 = ColliderOf(m->getBody0(), best->m_index0);
            Collider* c1 = ColliderOf(m->getBody1(), best->m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const PhysicsBody* b0 = BodyOf(c0);
            const PhysicsBody* b1 = BodyOf(c1);
            // Colliders of the same body, such as its trigger and its solid shape, do not report
            // each other.
            if (b0 && b0 == b1) continue;
            const bool trigger = c0->isTrigger || c1->isTrigger;
            // A trigger pair counts when either side moves, with controllers and kinematic bodies
            // included. A solid pair needs a dynamic body: a controller against a wall reports
            // nothing, against a dynamic crate it does.
            if (trigger ? !(Moves(c0) || Moves(c1)) : !(Dynamic(c0) || Dynamic(c1))) continue;
            PairState s;
            // Ordering by serial gives a pair the same key whichever way round Bullet holds it, so
            // UpdateContacts can match it from step to step.
            const bool swap = c1->serial() < c0->serial();
            const Collider* ca = swap ? c1 : c0;
            const Collider* cb = swap ? c0 : c1;
            s.a = ca->serial();
            s.b = cb->serial();
            const PairKey key{s.a, s.b};
            // More than one manifold can lead to the same two colliders; the first one found
            // stands.
            if (now.count(key)) continue;
            s.trigger = trigger;
            s.point = Ev(swap ? best->getPositionWorldOnB() : best->getPositionWorldOnA());
            // The manifold's normal points from body 1 towards body 0.
            const Vector3 n = Ev(best->m_normalWorldOnB);
            s.normal = swap ? -n : n;
            const PhysicsBody* ba = BodyOf(ca);
            const PhysicsBody* bb = BodyOf(cb);
            s.velocityA = ba ? ba->velocity_ : Vector3{};
            s.velocityB = bb ? bb->velocity_ : Vector3{};
            now.emplace(key, s);
        }
        return now;
    }

    void Deliver(const PairState& s, bool begin) {
        // Earlier callbacks of the same step may have destroyed either collider, so the serials
        // are looked up now. A is told first, then B.
        auto* ca = world.ResolveComponent<Collider>(s.a);
        auto* cb = world.ResolveComponent<Collider>(s.b);
        if (!ca || !cb) return;
        DeliverSide(ca, cb, s, begin, false);
        DeliverSide(cb, ca, s, begin, true);
    }

    void DeliverSide(Collider* mine, Collider* other, const PairState& s, bool begin, bool isB) {
        if (world.FindComponentBySerial(mine->serial()) == nullptr ||
            world.FindComponentBySerial(other->serial()) == nullptr)
            return;
        // The collider's own object is told, and the body's object too when that is an ancestor.
        // They are kept as ids because a callback on the first may destroy the second.
        std::vector<ObjectId> targets{mine->gameObject()->id()};
        if (PhysicsBody* body = BodyOf(mine)) {
            if (body->gameObject() != mine->gameObject())
                targets.push_back(body->gameObject()->id());
        }
        Collision collision;
        if (!s.trigger) {
            collision.collider = other;
            collision.gameObject = other->gameObject();
            collision.rigidbody = BodyOf(other);
            // Own velocity minus the other's: with A moving at (2, 0, 0) and B at rest, A is given
            // (2, 0, 0) and B (-2, 0, 0). The normal is turned likewise and points towards the
            // receiver on both sides.
            collision.relativeVelocity =
                isB ? s.velocityB - s.velocityA : s.velocityA - s.velocityB;
            collision.contacts.push_back({s.point, isB ? -s.normal : s.normal, 0});
        }
        for (ObjectId id : targets) {
            GameObject* o = world.Get(id);
            if (!o || !o->activeInHierarchy()) continue;
            // Serials are copied first, because a callback may add or remove components and upset
            // a loop over the live list. A component that is gone by its turn is skipped, and one
            // added meanwhile is not called.
            std::vector<uint64_t> serials;
            for (const auto& c : o->components())
                serials.push_back(c->serial());
            for (uint64_t serial : serials) {
                Component* c = world.FindComponentBySerial(serial);
                if (!c || world.FindComponentBySerial(other->serial()) == nullptr) continue;
                Call(c, *other, collision, s.trigger, begin);
            }
        }
    }

    void Call(Component* c, Collider& other, const Collision& collision, bool trigger, bool begin) {
        if (planar) {
            if (trigger) {
                begin ? c->OnTriggerEnter2D(other) : c->OnTriggerExit2D(other);
            } else {
                begin ? c->OnCollisionEnter2D(collision) : c->OnCollisionExit2D(collision);
            }
            return;
        }
        if (trigger) {
            begin ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
        } else {
            begin ? c->OnCollisionEnter(collision) : c->OnCollisionExit(collision);
        }
    }

    void UpdateContacts() {
        // stepSimulation looks for contacts before it moves the bodies, so detection runs again to
        // match the poses just written.
        dynamics.performDiscreteCollisionDetection();
        std::map<PairKey, PairState> now = GatherContacts();
        // Both lists are copies, and contacts is replaced before the first call. A callback
        // therefore sees the new state through IsTouching and may remove colliders without
        // disturbing these loops. Enter calls go out before Exit calls.
        std::vector<PairState> begun, ended;
        for (const auto& [key, s] : now) {
            if (!contacts.count(key)) begun.push_back(s);
        }
        for (const auto& [key, s] : contacts) {
            if (!now.count(key)) ended.push_back(s);
        }
        contacts = std::move(now);
        for (const PairState& s : begun)
            Deliver(s, true);
        for (const PairState& s : ended)
            Deliver(s, false);
    }

    void DropContactsOf(uint64_t serial) {
        // With the pair forgotten, a later step has nothing to end and sends no Exit for it. If
        // the collider is registered again and still touches, the pair counts as new and Enter is
        // sent.
        std::erase_if(contacts, [serial](const auto& kv) {
            return kv.first.first == serial || kv.first.second == serial;
        });
    }

    // Null for a body that is registered but has no record yet.
    BodyRec* RecOf(const PhysicsBody* body) {
        for (auto& rec : bodyRecs) {
            if (rec->body == body) return rec.get();
        }
        return nullptr;
    }

    // --- queries ---------------------------------------------------------------
    void PrepareQuery() {
        // Brings Bullet up to date with transforms changed since the last step, so a query finds
        // objects where they are now. The order matters: records must exist before they are
        // synced, and the bounding boxes, which queries use to pick candidates, must follow the
        // new poses.
        EnsureBuilt();
        SyncBodiesFromTransforms();
        SyncCollidersFromTransforms();
        dynamics.updateAabbs();
    }

    bool Accept(const Collider* c, uint32_t mask, bool hitTriggers) const {
        if (!c) return false;
        if (c->isTrigger && !hitTriggers) return false;
        // A layer outside 0 to 31 matches no mask, and the test also keeps the shift in range.
        // Layer 3 needs bit 1u << 3, which is 8.
        const int layer = c->gameObject()->layer();
        return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
    }
};

namespace {
// A body counts as moving even when it is kinematic. Among colliders with an object of their own,
// only controllers and triggers under an enabled body do.
bool PairFilter::Moving(const Owner& o) {
    if (o.body) return true;
    if (!o.collider) return false;
    return o.collider->shape() == ColliderShape::Controller ||
           (o.collider->isTrigger && o.collider->attachedRigidbody() != nullptr);
}
}  // namespace

PhysicsSpace::PhysicsSpace(World& world, bool planar)
    : world_(world), planar_(planar), impl_(std::make_unique<Impl>(world, planar)) {
    // Impl reads gravity through this pointer, so it must be set before the first build.
    impl_->self = this;
}

// Defined here because deleting impl_ needs the complete Impl type.
PhysicsSpace::~PhysicsSpace() = default;

void PhysicsSpace::AddCollider(Collider* c) {
    // A second registration is ignored, since a double entry would build the shape twice. The
    // Bullet object follows at the next step or query.
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), c) != impl_->colliders.end())
        return;
    impl_->colliders.push_back(c);
    impl_->dirty = true;
}

void PhysicsSpace::RemoveCollider(Collider* c) {
    auto& list = impl_->colliders;
    auto it = std::find(list.begin(), list.end(), c);
    if (it == list.end()) return;
    list.erase(it);
    impl_->DropContactsOf(c->serial());
    // Nothing may point at it from here on.
    impl_->Clear();
    impl_->dirty = true;
}

void PhysicsSpace::AddBody(PhysicsBody* body) {
    if (std::find(impl_->bodies.begin(), impl_->bodies.end(), body) != impl_->bodies.end()) return;
    impl_->bodies.push_back(body);
    impl_->dirty = true;
}

void PhysicsSpace::RemoveBody(PhysicsBody* body) {
    auto& list = impl_->bodies;
    auto it = std::find(list.begin(), list.end(), body);
    if (it == list.end()) return;
    list.erase(it);
    // The records point at the body, so they go at once. contacts is keyed by collider and stays;
    // the next step works out which pairs still hold.
    impl_->Clear();
    impl_->dirty = true;
}

void PhysicsSpace::Step(float seconds) {
    Impl& s = *impl_;
    if (s.colliders.empty() && s.bodies.empty()) {
        s.contacts.clear();
        return;
    }
    s.EnsureBuilt();
    s.SyncBodiesFromTransforms();
    s.SyncCollidersFromTransforms();
    // Forces gathered since the last step are spent in this one and then reset, so a lasting push
    // has to be added again before each step. A kinematic body's are dropped unused.
    for (auto& rec : s.bodyRecs) {
        PhysicsBody* b = rec->body;
        if (!b->kinematic()) {
            if (b->force_ != Vector3{}) rec->rigid->applyCentralForce(Bt(b->force_));
            if (b->torque_ != Vector3{}) rec->rigid->applyTorque(Bt(b->torque_));
        }
        b->force_ = {};
        b->torque_ = {};
    }
    s.MoveKinematicBodies(seconds);
    // With 0 as the sub-step limit Bullet advances once by the whole of seconds and carries no
    // remainder into the next call.
    s.dynamics.stepSimulation(seconds, 0, seconds);
    for (auto& rec : s.bodyRecs) {
        if (rec->body->kinematic()) continue;
        btRigidBody* rb = rec->rigid.get();
        if (const auto* r = dynamic_cast<const Rigidbody*>(rec->body)) {
            const btVector3 w = rb->getAngularVelocity();
            // A spin above the limit is scaled down with its axis kept: a length of 14 against a
            // limit of 7 is halved. A negative limit counts as 0.
            const float limit = std::max(0.0f, r->maxAngularVelocity);
            if (w.length() > limit)
                rb->setAngularVelocity(w.length() > 0 ? w * (limit / w.length()) : w);
        }
        rec->body->velocity_ = Ev(rb->getLinearVelocity());
        rec->body->angularVelocity_ = Ev(rb->getAngularVelocity());
        s.WritePose(*rec, rb->getWorldTransform());
    }
    // Triggers under a body have just moved with it, and their objects must catch up before
    // contacts are gathered.
    s.SyncCollidersFromTransforms();
    // Comes last because callbacks may remove colliders or bodies, and the Clear in those calls
    // would free the records under the loops above.
    s.UpdateContacts();
}

void PhysicsSpace::BodyVelocityChanged(PhysicsBody* body) {
    // Passes on values already stored in the body. Without a record there is nothing to do, as
    // BuildBody reads the same fields later.
    if (BodyRec* rec = impl_->RecOf(body)) {
        rec->rigid->setLinearVelocity(Bt(body->velocity_));
        rec->rigid->setAngularVelocity(Bt(body->angularVelocity_));
    }
}

void PhysicsSpace::BodyTeleported(PhysicsBody* body) {
    if (BodyRec* rec = impl_->RecOf(body)) {
        const Pose p = impl_->PoseOf(body->transform(), {});
        // Storing the pose as written keeps the next sync from taking it for another move.
        rec->written = p;
        rec->rigid->setWorldTransform(ToBt(p));
        rec->rigid->setInterpolationWorldTransform(ToBt(p));
    }
}

void PhysicsSpace::BodyImpulse(PhysicsBody* body, Vector3 impulse) {
    // An impulse of 10 on a mass of 2 adds 5 to the speed. The body's field is changed first and
    // then passed on, so this works before the body has a record too.
    const float mass = std::max(1e-4f, body->mass);
    Vector3 dv = impulse / mass;
    if (planar_) dv.z = 0;
    body->velocity_ += dv;
    BodyVelocityChanged(body);
}

void PhysicsSpace::BodyAngularImpulse(PhysicsBody* body, Vector3 impulse) {
    BodyRec* rec = impl_->RecOf(body);
    Vector3 dw = impulse / std::max(1e-4f, body->mass);
    if (rec) {
        // Bullet applies the body's inertia and frozen axes, and the result is read back to keep
        // the field in step. Without a record there is no inertia yet, and the fallback below
        // divides by mass.
        rec->rigid->applyTorqueImpulse(Bt(impulse));
        body->angularVelocity_ = Ev(rec->rigid->getAngularVelocity());
        return;
    }
    if (planar_) dw = {0, 0, dw.z};
    body->angularVelocity_ += dw;
}

namespace {

struct RayCallback : btCollisionWorld::RayResultCallback {
    PhysicsSpace::Impl* space;
    uint32_t mask;
    bool triggers;
    bool all;
    btVector3 from, to;
    struct Found {
        float fraction;
        btVector3 normal;
        Collider* collider;
    };
    std::vector<Found> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = static_cast<const Owner*>(o->getUserPointer());
        return owner != nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // For a compound, Bullet puts the child index in m_triangleIndex. Other objects here come
        // without shape info, and ColliderOf then goes by the owner's collider.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = space->ColliderOf(r.m_collisionObject, child);
        if (!space->Accept(c, mask, triggers)) return all ? 1.0f : m_closestHitFraction;
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        found.push_back({r.m_hitFraction, n, c});
        m_collisionObject = r.m_collisionObject;
        // The value 1 leaves the ray at full length. A smaller one would make Bullet pass over
        // objects farther away than this hit.
        if (all) return 1.0f;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsSpace::RaycastAll(Vector3 origin, Vector3 direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 bool hitTriggers) {
    std::vector<RaycastHit> hits;
    Vector3 dir = direction;
    if (planar_) {
        origin.z = 0;
        dir.z = 0;
    }
    dir = dir.normalized();
    // A unit vector has square length 1, so 0.5 tells it from a direction too short to normalise,
    // such as one purely along z in a planar scene.
    if (dir.sqrMagnitude() < 0.5f) return hits;
    const float length =
        std::isfinite(maxDistance) ? std::min(maxDistance, kFarDistance) : kFarDistance;
    if (length <= 0) return hits;
    impl_->PrepareQuery();
    RayCallback cb;
    cb.space = impl_.get();
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    cb.all = true;
    cb.from = Bt(origin);
    cb.to = Bt(origin + dir * length);
    impl_->dynamics.rayTest(cb.from, cb.to, cb);
    // Bullet reports hits in no order of distance, so they are sorted; equal fractions keep the
    // order they were found in.
    std::stable_sort(cb.found.begin(), cb.found.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<const Collider*> seen;
    for (const auto& f : cb.found) {
        // Because of the sorting, the entry kept for a collider is its nearest hit.
        if (std::find(seen.begin(), seen.end(), f.collider) != seen.end()) continue;
        seen.push_back(f.collider);
        RaycastHit hit;
        // The fraction runs along the whole ray: 0.25 of a length of 8 is a distance of 2.
        hit.distance = f.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = Ev(f.normal).normalized();
        hit.collider = f.collider;
        hits.push_back(hit);
    }
    return hits;
}

bool PhysicsSpace::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                           bool hitTriggers, RaycastHit* hit) {
    // The list is sorted by distance, so its first entry is the nearest hit. On a miss the
    // caller's hit is left as it was.
    const auto hits = RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

namespace {

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    PhysicsSpace::Impl* space;
    uint32_t mask;
    bool triggers;
    const btCollisionObject* probe;
    std::vector<Collider*> found;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        if (cp.getDistance() > kTouchDistance) return 0;
        // Bullet may hand over the two objects in either order, so the probe's side decides which
        // object and which child index belong to the collider.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObject* other =
            firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = space->ColliderOf(other, firstIsProbe ? index1 : index0);
        if (!space->Accept(c, mask, triggers)) return 0;
        // A collider can yield several contact points but is listed once.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

std::vector<Collider*> PhysicsSpace::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   bool hitTriggers) {
    std::vector<Collider*> out;
    // Written this way round, the test refuses NaN as well as negative values. A radius of 0
    // passes and is probed as 1e-4.
    if (!(radius >= 0)) return out;
    impl_->PrepareQuery();
    std::unique_ptr<btCollisionShape> shape;
    if (planar_) {
        center.z = 0;
        shape = std::make_unique<btCylinderShapeZ>(
            btVector3(std::max(radius, 1e-4f), std::max(radius, 1e-4f), kPlanarDepth));
    } else {
        shape = std::make_unique<btSphereShape>(std::max(radius, 1e-4f));
    }
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    OverlapCallback cb;
    cb.space = impl_.get();
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    cb.probe = &probe;
    // The probe is not added to the world; contactTest checks it against the objects there and
    // drops it afterwards.
    impl_->dynamics.contactTest(&probe, cb);
    // Registration order, for a stable answer.
    for (Collider* c : impl_->colliders) {
        if (std::find(cb.found.begin(), cb.found.end(), c) != cb.found.end()) out.push_back(c);
    }
    return out;
}

namespace {

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    PhysicsSpace::Impl* space;
    const btCollisionObject* self;
    SweepCallback(const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The swept capsule starts inside the controller's own object and would hit it at once.
        // Triggers do not block, so they are left out too.
        if (o == self) return false;
        if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
};

}  // namespace

CollisionFlags PhysicsSpace::MoveController(CharacterController* cc, Vector3 motion) {
    Impl& s = *impl_;
    Transform* t = cc->transform();
    const Vector3 start = t->position();
    CollisionFlags flags = CollisionFlags::None;
    // A NaN or infinite motion would spoil the transform for good, so nothing moves.
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z))
        return flags;
    s.PrepareQuery();
    ColliderRec* rec = nullptr;
    for (auto& r : s.colliderRecs) {
        if (r->collider == cc) rec = r.get();
    }
    if (!rec) {
        t->SetPosition(start + motion);
        return flags;
    }
    // The cast holds because MakeShape gives controllers a btCapsuleShape, which is convex.
    auto* capsule = static_cast<btConvexShape*>(rec->shape.get());
    // Compared with the y of a surface normal. A limit of 45 gives about 0.707: a 30 degree slope
    // (0.866) is ground, a 60 degree one (0.5) is not. The clamp to 89 keeps the value above 0, so
    // an upright wall never counts as ground.
    const float cosLimit = std::cos(Mathf::Clamp(cc->slopeLimit, 0.0f, 89.0f) * Mathf::Deg2Rad);
    const float skin = std::max(0.001f, cc->skinWidth);
    const Quaternion rot = t->rotation().normalized();
    Vector3 centre = t->TransformPoint(cc->center);
    // One sweep-and-slide pass along `part` of the motion.
    auto pass = [&](Vector3 part) {
        Vector3 remaining = part;
        // Each round moves up to the next obstacle and turns the rest along it. The cap of four
        // bounds the work in a tight corner, where any motion left over is dropped.
        for (int i = 0; i < 4; ++i) {
            const float len = remaining.magnitude();
            if (len < 1e-6f) break;
            const Vector3 dir = remaining / len;
            const btTransform from(Bt(rot), Bt(centre));
            // The sweep looks ahead by the skin as well, so a wall just past the end of the motion
            // still stops the capsule short of it.
            const btTransform to(Bt(rot), Bt(centre + dir * (len + skin)));
            SweepCallback cb(from.getOrigin(), to.getOrigin());
            cb.space = &s;
            cb.self = rec->object.get();
            s.dynamics.convexSweepTest(capsule, from, to, cb, 0);
            if (!cb.hasHit()) {
                centre += remaining;
                break;
            }
            // Turns the hit back into a distance, less the skin. With len 1 and skin 0.02, a hit
            // at fraction 0.5 gives 1.02 * 0.5 - 0.02 = 0.49. A start closer than the skin gives
            // 0, not a step back.
            const float travel = std::max(0.0f, cb.m_closestHitFraction * (len + skin) - skin);
            centre += dir * std::min(travel, len);
            const Vector3 n = Ev(cb.m_hitNormalWorld).normalized();
            if (n.y >= cosLimit) {
                flags = flags | CollisionFlags::Below;
            } else if (n.y <= -cosLimit) {
                flags = flags | CollisionFlags::Above;
            } else {
                flags = flags | CollisionFlags::Sides;
            }
            remaining = dir * std::max(0.0f, len - travel);
            // Removes the part that points into the surface and leaves the slide along it: (1, 0,
            // -1) against a wall with normal (0, 0, 1) becomes (1, 0, 0).
            remaining -= n * Vector3::Dot(remaining, n);
            // Stops once the slide no longer goes forward along the requested part, which prevents
            // trembling between two walls of a corner.
            if (Vector3::Dot(remaining, part) <= 0) break;
        }
    };
    // Sideways and up or down in passes of their own, so that a small fall
    // under a run along the floor still finds the floor: up before the
    // sideways part, down after it.
    const Vector3 sideways{motion.x, 0, motion.z}, vertical{0, motion.y, 0};
    if (motion.y > 0) pass(vertical);
    pass(sideways);
    // With no vertical motion this pass ends at once, so standing on a flat floor is noticed only
    // when the motion has a downward part.
    if (motion.y <= 0) pass(vertical);
    // Moves from the capsule's centre back to the object's position. The offset is the same before
    // and after, as only the position changes here.
    const Vector3 end = centre - (t->TransformPoint(cc->center) - start);
    t->SetPosition(end);
    // Storing the pose and refreshing this one bounding box lets other controllers meet the
    // capsule at its new place, and the next sync finds nothing to do.
    rec->pose = s.PoseOf(t, cc->center);
    rec->object->setWorldTransform(ToBt(rec->pose));
    s.dynamics.updateSingleAabb(rec->object.get());
    const float dt = s.world.time().deltaTime;
    // Taken from the distance really covered, not the motion asked for; a frame time of 0 gives
    // zero speed.
    cc->velocity_ = dt > 0 ? (end - start) / dt : Vector3{};
    cc->flags_ = flags;
    return flags;
}

bool PhysicsSpace::IsTouching(const Collider* collider, uint32_t layerMask) const {
    const uint64_t serial = collider->serial();
    for (const auto& [key, s] : impl_->contacts) {
        // 0 means that the pair does not involve this collider, so the test relies on serials
        // being nonzero.
        uint64_t other = 0;
        if (key.first == serial) other = key.second;
        if (key.second == serial) other = key.first;
        if (!other) continue;
        const auto* c = world_.ResolveComponent<Collider>(other);
        if (!c) continue;
        const int layer = c->gameObject()->layer();
        if (layer >= 0 && layer < 32 && (layerMask & (1u << layer))) return true;
    }
    return false;
}

bool PhysicsSpace::IsTouching(const Collider* a, const Collider* b) const {
    // Smaller serial first, the order in which GatherContacts makes its keys.
    const uint64_t x = std::min(a->serial(), b->serial()), y = std::max(a->serial(), b->serial());
    return impl_->contacts.count({x, y}) > 0;
}

size_t PhysicsSpace::contactCount() const {
    return impl_->contacts.size();
}

}  // namespace engine
