// The kinematic mover: grounded on a floor, sliding along walls, passing
// through triggers that report it.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/CharacterController.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vector3;
using physics_test::Box;
using physics_test::ContactLog;
using physics_test::Object;

// Falls under gravity and steps like the runner: a fixed push per frame.
class Walker : public engine::Component {
  public:
    // A velocity in units per second, despite its name: Update multiplies it by the frame time.
    Vector3 step;
    float fallSpeed = 0;
    bool wasGrounded = false;
    void Update() override {
        auto* cc = GetComponent<engine::CharacterController>();
        fallSpeed -= 20 * world().time().deltaTime;
        // Walking and falling go into a single Move, so isGrounded, read afterwards, speaks for
        // the whole motion of this frame.
        cc->Move((step + Vector3{0, fallSpeed, 0}) * world().time().deltaTime);
        // Without the reset the fall speed would keep growing while standing. Gravity is added
        // again before the next Move, so a grounded walker still presses slightly downwards in
        // each frame.
        if (cc->isGrounded()) fallSpeed = 0;
        wasGrounded = cc->isGrounded();
    }
};

class MoverTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Box(Object(world(), "Floor", "floor", {0, -0.5f, 0}), {40, 1, 40});
        runner_ = Object(world(), "Runner", "Player", {0, 3, 0});
        cc_ = runner_->AddComponent<engine::CharacterController>();
        walker_ = runner_->AddComponent<Walker>();
    }
    engine::GameObject* runner_ = nullptr;
    engine::CharacterController* cc_ = nullptr;
    Walker* walker_ = nullptr;
};

TEST_F(MoverTest, IsInTheAirUntilItLandsOnTheFloor) {
    Frame();
    Frame();
    EXPECT_FALSE(cc_->isGrounded());
    // The runner falls 2 units, from y = 3 to 1. At 20 units per second squared that takes about
    // 0.45 s, so two frames are too few to land and 1.5 s is plenty.
    Advance(1.5);
    EXPECT_TRUE(cc_->isGrounded());
    EXPECT_NEAR(runner_->transform()->position().y, 1, 0.05f) << "the capsule's foot on the floor";
    // A jump leaves the ground.
    walker_->fallSpeed = 7;
    // An upward speed of 7 against a pull of 20 brings the runner back after about 2 * 7 / 20 =
    // 0.7 s, within the wait below.
    Frame();
    EXPECT_FALSE(cc_->isGrounded());
    Advance(1.5);
    EXPECT_TRUE(cc_->isGrounded());
}

TEST_F(MoverTest, SlidesAlongAWallAndStaysGrounded) {
    Box(Object(world(), "Wall", "wall", {2, 1, 0}), {1, 4, 40});
    Advance(1.5);
    walker_->step = {5, 0, 5};
    Advance(1);
    const Vector3 p = runner_->transform()->position();
    // The wall's near face is at 2 - 0.5 = 1.5, and the capsule's radius of 0.5 keeps its centre
    // at 1 or less. Unhindered, it would have reached x = 5.
    EXPECT_LT(p.x, 1.5f - 0.5f + 0.05f) << "stopped by the wall";
    EXPECT_GT(p.z, 4) << "slid along it";
    EXPECT_TRUE(cc_->isGrounded());
    EXPECT_TRUE(engine::HasFlag(cc_->collisionFlags(), engine::CollisionFlags::Sides));
}

TEST_F(MoverTest, PassesThroughTriggersThatReportIt) {
    engine::GameObject* coin = Object(world(), "Coin", "Coin", {0, 1, 4});
    Box(coin, {1, 1, 1}, true);
    auto* coinLog = coin->AddComponent<ContactLog>();
    auto* runnerLog = runner_->AddComponent<ContactLog>();
    Advance(1.5);
    walker_->step = {0, 0, 4};
    // Two seconds at 4 units per second take the runner to about z = 8, well past the coin, which
    // spans 3.5 to 4.5, so the exit is due as well.
    Advance(2);
    EXPECT_GT(runner_->transform()->position().z, 6);
    EXPECT_EQ(coinLog->calls, (std::vector<std::string>{"enter:Player", "exit:Player"}));
    EXPECT_EQ(runnerLog->calls, (std::vector<std::string>{"enter:Coin", "exit:Coin"}));
}

TEST_F(MoverTest, StaysGroundedEveryFrameWhileRunningSidewaysAndForward) {
    Advance(1.5);
    ASSERT_TRUE(cc_->isGrounded());
    for (const Vector3 step :
         {Vector3{0, 0, 8}, Vector3{5, 0, 8}, Vector3{-5, 0, 20}, Vector3{30, 0, 0}}) {
        // The runner is not put back between steps, so each change of direction happens while it
        // is already running.
        walker_->step = step;
        for (int i = 0; i < 30; ++i) {
            Frame();
            ASSERT_TRUE(cc_->isGrounded())
                << "frame " << i << " running " << step.x << ", " << step.z;
        }
        EXPECT_NEAR(runner_->transform()->position().y, 1, 0.05f);
    }
}

}  // namespace
