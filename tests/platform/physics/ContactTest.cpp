// Contact calls: delivered after the step, once on entering and once on
// leaving, to both sides, with the other collider (and so its tag); triggers
// against solids, dynamic against static, kinematic rules, and 2D.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vector3;
using physics_test::Ball;
using physics_test::Box;
using physics_test::ContactLog;
using physics_test::Object;
using Calls = std::vector<std::string>;

class ContactTest : public testing_support::WorldFixture {};

TEST_F(ContactTest, ABodyPassingThroughATriggerEntersOnceAndLeavesOnce) {
    engine::GameObject* gate = Object(world(), "Gate", "Coin", {0, 0, 0});
    Box(gate, {1, 1, 1}, true);
    auto* gateLog = gate->AddComponent<ContactLog>();
    engine::GameObject* runner = Object(world(), "Runner", "Player", {-3, 0, 0});
    Ball(runner, 0.5f);
    auto* body = runner->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({4, 0, 0});
    auto* runnerLog = runner->AddComponent<ContactLog>();
    // The gate spans x from -0.5 to 0.5 and the ball's radius is 0.5, so at 4 units per second
    // from -3 they touch at x = -1 after 0.5 s and part at x = 1 after 1 s. Three seconds leave
    // time for repeated calls to show.
    Advance(3);
    EXPECT_EQ(gateLog->calls, (Calls{"enter:Player", "exit:Player"}));
    EXPECT_EQ(runnerLog->calls, (Calls{"enter:Coin", "exit:Coin"}));
    EXPECT_NEAR(body->velocity().x, 4, 1e-3f) << "a trigger pushes nothing";
}

TEST_F(ContactTest, AFallingBodyHitsTheGroundOnceAndStaysOnIt) {
    // With a height of 1, a centre at -0.5 puts the top face at y = 0, so the crate of height 1
    // comes to rest with its centre at 0.5.
    engine::GameObject* ground = Object(world(), "Ground", "Ground", {0, -0.5f, 0});
    Box(ground, {10, 1, 10});
    auto* groundLog = ground->AddComponent<ContactLog>();
    engine::GameObject* crate = Object(world(), "Crate", "Crate", {0, 2, 0});
    Box(crate, {1, 1, 1});
    crate->AddComponent<engine::Rigidbody>();
    auto* crateLog = crate->AddComponent<ContactLog>();
    Advance(3);
    // The list is compared whole: one hit, no further hit while the crate rests, and no part call
    // from a bounce.
    EXPECT_EQ(groundLog->calls, (Calls{"hit:Crate"}));
    EXPECT_EQ(crateLog->calls, (Calls{"hit:Ground"}));
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    EXPECT_TRUE(crate->GetComponent<engine::Collider>()->IsTouchingLayers());
}

// The flags describe two objects, and only the calls of the first are checked. A kinematic flag
// has no effect unless the body flag beside it is set, because the test drops it when it adds no
// body. An empty aCalls means that the first object must hear nothing.
struct PairCase {
    const char* name;
    bool aBody, aKinematic, aTrigger;
    bool bBody, bKinematic, bTrigger;
    Calls aCalls;
};

class PairRuleTest : public testing_support::WorldFixture,
                     public ::testing::WithParamInterface<PairCase> {};

// Two overlapping unit cubes: which calls the first gets.
TEST_P(PairRuleTest, WhoGetsWhichCall) {
    const PairCase& c = GetParam();
    auto make = [&](const char* name, const char* tag, Vector3 at, bool body, bool kinematic,
                    bool trigger) {
        engine::GameObject* o = Object(world(), name, tag, at);
        Box(o, {1, 1, 1}, trigger);
        if (body) {
            auto* b = o->AddComponent<engine::Rigidbody>();
            b->useGravity = false;
            b->isKinematic = kinematic;
        }
        return o->AddComponent<ContactLog>();
    };
    ContactLog* a = make("A", "a", {0, 0, 0}, c.aBody, c.aKinematic, c.aTrigger);
    // Shifted by 0.5, the two unit cubes overlap by half from the start, so a contact needs no
    // motion and even two static objects get their chance to report one.
    make("B", "b", {0.5f, 0, 0}, c.bBody, c.bKinematic, c.bTrigger);
    Advance(0.1);
    EXPECT_EQ(a->calls, c.aCalls);
}

// The rows add up to two rules. A pair with a trigger reports when at least one side has a body,
// and a kinematic one is enough. A pair of solids collides only when at least one side has a
// dynamic body, so a kinematic solid hits a dynamic one but not a static one.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRuleTest,
    ::testing::Values(
        PairCase{"TriggerAndDynamicBody", false, false, true, true, false, false, {"enter:b"}},
        PairCase{"TriggerAndKinematicBody", false, false, true, true, true, false, {"enter:b"}},
        PairCase{"TwoStaticTriggersNeverMeet", false, false, true, false, false, true, {}},
        PairCase{"StaticTriggerAndStaticSolid", false, false, true, false, false, false, {}},
        PairCase{
            "KinematicTriggerAndStaticSolid", true, true, true, false, false, false, {"enter:b"}},
        PairCase{"DynamicAndStaticSolids", true, false, false, false, false, false, {"hit:b"}},
        PairCase{
            "KinematicAndStaticSolidsDoNotCollide", true, true, false, false, false, false, {}},
        PairCase{"KinematicAndDynamicCollide", true, true, false, true, false, false, {"hit:b"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Switches its own object off when a contact begins (as pooled objects do).
class OffOnContact : public engine::Component {
  public:
    // The object goes inactive in the middle of contact delivery, while calls for the same contact
    // may still be due, both to its own log and to the other side.
    void OnTriggerEnter2D(engine::Collider&) override { gameObject()->SetActive(false); }
};

TEST_F(ContactTest, BothSidesHearAContactEvenWhenTheFirstSwitchesItselfOff) {
    engine::GameObject* bullet = Object(world(), "Bullet", "bullet", {0, 0, 0});
    bullet->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    bullet->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    bullet->AddComponent<OffOnContact>();
    auto* bulletLog = bullet->AddComponent<ContactLog>();
    // The stone is 3 away in depth but only 0.5 in x, so the two circles meet only if z is
    // ignored.
    engine::GameObject* stone = Object(world(), "Stone", "stone", {0.5f, 0, 3});
    stone->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    stone->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    stone->AddComponent<OffOnContact>();
    auto* stoneLog = stone->AddComponent<ContactLog>();
    Advance(0.1);
    EXPECT_EQ(bulletLog->calls, (Calls{"enter2d:stone"}));
    EXPECT_EQ(stoneLog->calls, (Calls{"enter2d:bullet"})) << "z plays no part in 2D";
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_FALSE(stone->activeSelf());
}

TEST_F(ContactTest, ARecycledObjectEntersAgain) {
    engine::GameObject* zone = Object(world(), "Zone", "zone", {0, 0, 0});
    zone->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    engine::GameObject* mover = Object(world(), "Mover", "m", {0, 0, 0});
    mover->AddComponent<engine::CircleCollider2D>();
    // Without gravity the mover stays inside the zone, so only SetActive can end or begin the
    // contact.
    mover->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
    auto* log = mover->AddComponent<ContactLog>();
    Advance(0.1);
    mover->SetActive(false);
    Advance(0.1);
    mover->SetActive(true);
    Advance(0.1);
    // Switching the mover off ends the contact without an exit call in its log, and switching it
    // on starts a new one. Code that pairs enter with exit can't count on the exit here.
    EXPECT_EQ(log->calls, (Calls{"enter2d:zone", "enter2d:zone"}));
}

TEST_F(ContactTest, TheSameInputGivesTheSameMotion) {
    auto run = [] {
        // Each run builds its own world, so the second starts from the same scene and not from
        // where the first ended.
        engine::World w;
        engine::GameObject* ground = Object(w, "Ground", "g", {0, -0.5f, 0});
        Box(ground, {20, 1, 20});
        std::vector<Vector3> out;
        for (int i = 0; i < 5; ++i) {
            // Neighbouring balls start 1.1 apart in height with a diameter of 1, so they don't
            // overlap at first. The sideways shifts and the growing impulses, 0 to 40 along x,
            // give each ball a different path.
            engine::GameObject* b = Object(w, "Ball", "b", {0.3f * i, 1.0f + 1.1f * i, 0.2f * i});
            Ball(b, 0.5f);
            b->AddComponent<engine::Rigidbody>()->AddForce({10.0f * i, 0, 3},
                                                           engine::ForceMode::Impulse);
        }
        w.Advance(2);
        for (engine::GameObject* o : w.FindGameObjectsWithTag("b"))
            out.push_back(o->transform()->position());
        return out;
    };
    // The lists are compared element by element, so the order in which the tagged objects are
    // found has to repeat as well as their positions.
    EXPECT_EQ(run(), run());
}

}  // namespace
