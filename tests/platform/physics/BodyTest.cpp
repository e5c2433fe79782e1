// Forces, impulses, explosions and the spin limit of bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"
#include "support/WorldFixture.h"

namespace {

using engine::ForceMode;
using engine::Vector3;
using physics_test::Ball;
using physics_test::Object;

class BodyTest : public testing_support::WorldFixture {
  protected:
    // Makes a ball with a body that gravity leaves alone, so a change in its velocity comes from
    // the call under test. The default mass of 2 separates the modes that divide by mass from
    // those that don't.
    engine::Rigidbody* Free(Vector3 at, float mass = 2) {
        engine::GameObject* o = Object(world(), "Body", "body", at);
        Ball(o, 0.5f);
        auto* b = o->AddComponent<engine::Rigidbody>();
        b->useGravity = false;
        b->mass = mass;
        return b;
    }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after 1 s of a single call of (10, 0, 0) on a 2 kg body
};

class ForceModeTest : public BodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneCallMovesTheBodyByItsMode) {
    engine::Rigidbody* b = Free({0, 0, 0});
    Frame();
    b->AddForce({10, 0, 0}, GetParam().mode);
    Advance(1);
    EXPECT_NEAR(b->velocity().x, GetParam().expectedSpeed, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"ForceForOneStep", ForceMode::Force, 10.0f / 2 * 0.02f},
                      ForceCase{"AccelerationForOneStep", ForceMode::Acceleration, 10 * 0.02f},
                      ForceCase{"Impulse", ForceMode::Impulse, 5},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 10}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BodyTest, GravityPullsDynamicBodiesOnly) {
    engine::Rigidbody* falling = Free({0, 10, 0});
    falling->useGravity = true;
    engine::Rigidbody* held = Free({5, 10, 0});
    held->useGravity = true;
    held->isKinematic = true;
    Advance(1);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
    // The exact fall from rest is 9.81 / 2 = 4.905 in one second; moving in steps doesn't hit that
    // exactly, hence the wide tolerance.
    EXPECT_NEAR(falling->transform()->position().y, 10 - 0.5f * 9.81f, 0.2f);
    EXPECT_EQ(held->transform()->position().y, 10);
}

TEST_F(BodyTest, AnExplosionPushesAwayAndFallsOffWithDistance) {
    engine::Rigidbody* near = Free({1, 0, 0});
    engine::Rigidbody* far = Free({3, 0, 0});
    engine::Rigidbody* outside = Free({0, 0, 6});
    Frame();
    for (engine::Collider* c : engine::Physics::OverlapSphere({0, 0, 0}, 5)) {
        auto* body = dynamic_cast<engine::Rigidbody*>(c->attachedRigidbody());
        if (body) body->AddExplosionForce(100, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    }
    // At distance 6 the ball begins at 5.5, beyond the query's radius of 5, so the loop doesn't
    // reach it. The direct call checks that AddExplosionForce itself gives nothing outside its
    // radius.
    outside->AddExplosionForce(100, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    Frame();
    EXPECT_GT(near->velocity().x, far->velocity().x);
    EXPECT_GT(far->velocity().x, 0);
    // The push falls off linearly: at distance 1 of 5 it is 100 * 0.8 = 80, and the mass of 2
    // turns that into 40. The same sum gives 20 for the body at distance 3.
    EXPECT_NEAR(near->velocity().x, 100 * (1 - 1.0f / 5) / 2, 0.1f);
    EXPECT_EQ(outside->velocity(), Vector3{});
}

TEST_F(BodyTest, TheSpinLimitHoldsAfterEveryStep) {
    engine::Rigidbody* b = Free({0, 0, 0});
    b->maxAngularVelocity = 20;
    b->SetAngularVelocity({0, 100, 0});
    Frame();
    Frame();
    EXPECT_NEAR(b->angularVelocity().magnitude(), 20, 0.01f);
    b->maxAngularVelocity = 50;
    // This torque acts about z while the body already spins about y, so the limit has to hold for
    // the length of the whole vector and not just for one axis.
    b->AddTorque({0, 0, 1000}, ForceMode::VelocityChange);
    Frame();
    Frame();
    EXPECT_LE(b->angularVelocity().magnitude(), 50.01f);
}

TEST_F(BodyTest, APlanarBodyStaysInThePlane) {
    engine::GameObject* o = Object(world(), "Puck", "puck", {0, 0, 4});
    o->AddComponent<engine::CircleCollider2D>();
    auto* b = o->AddComponent<engine::Rigidbody2D>();
    b->gravityScale = 0;
    b->SetVelocity({2, 1});
    // If the third component counted, the body would travel 50 units along z in the next second.
    b->ApplyForce({0, 0, 50}, ForceMode::VelocityChange);
    Advance(1);
    EXPECT_NEAR(o->transform()->position().x, 2, 0.05f);
    EXPECT_NEAR(o->transform()->position().y, 1, 0.05f);
    EXPECT_EQ(o->transform()->position().z, 4) << "its depth is its own";
}

TEST_F(BodyTest, MovingTheObjectTeleportsItsBody) {
    engine::Rigidbody* b = Free({0, 0, 0});
    Frame();
    // The frame before this has already stepped the body at its old place, so the new position
    // must win over the one physics had.
    b->transform()->SetPosition({7, 1, 2});
    Frame();
    EXPECT_NEAR((b->transform()->position() - Vector3{7, 1, 2}).magnitude(), 0, 1e-3f);
}

}  // namespace
