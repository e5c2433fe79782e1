// Raycasts and overlaps against a fixed little scene, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vector3;
using physics_test::Ball;
using physics_test::Box;
using physics_test::Object;

// A wall at x = 5 (1 thick), a trigger ball at (0, 0, 5), a box on layer 2
// ("Ignore Raycast") at (0, 5, 0), and a body on layer 8 at (-5, 0, 0).
class QueryScene : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The overlap row that finds everything lists wall, zone, hidden and crate in the order
        // they are made here, and it is compared in order, so keep the two in step.
        Box(Object(world(), "Wall", "wall", {5, 0, 0}), {1, 4, 4});
        Ball(Object(world(), "Zone", "zone", {0, 0, 5}), 1, true);
        engine::GameObject* hidden = Object(world(), "Hidden", "hidden", {0, 5, 0});
        hidden->SetLayer(2);
        Box(hidden, {1, 1, 1});
        engine::GameObject* crate = Object(world(), "Crate", "crate", {-5, 0, 0});
        crate->SetLayer(8);
        Box(crate, {2, 2, 2});
        auto* body = crate->AddComponent<engine::Rigidbody>();
        // Gravity would pull the crate away from the place the rays expect it in as soon as time
        // runs.
        body->useGravity = false;
    }
};

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    engine::QueryTriggerInteraction triggers;
    const char* hitTag;  // "" = no hit
    // Not looked at in rows without a hit, because the test returns before it compares distances.
    float distance;
};

class RaycastTest : public QueryScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FindsTheNearestColliderInRange) {
    const RayCase& c = GetParam();
    engine::RaycastHit hit;
    const bool found =
        engine::Physics::Raycast(c.origin, c.direction, &hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(found, std::string(c.hitTag) != "");
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject()->tag(), c.hitTag);
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    // The reported point has to lie on the ray at the reported distance. The direction is
    // normalized first because it may have any length: with (7, 0, 0) the wall is still 4.5 away.
    EXPECT_NEAR((hit.point - (c.origin + c.direction.normalized() * hit.distance)).magnitude(), 0,
                1e-3f);
}

using QTI = engine::QueryTriggerInteraction;
constexpr uint32_t kAll = engine::LayerMask::Everything;
// This mask leaves out layer 2, which is why the same upward ray misses the hidden box with it and
// finds it with kAll.
constexpr uint32_t kDefault = engine::LayerMask::DefaultRaycastLayers;

// Distances run to the near surface: 5 - 0.5 = 4.5 for the wall and the hidden box, 5 - 1 = 4 for
// the zone and the crate. A limit of 4 therefore stops short of the wall. The mask 1u holds layer
// 0 only, so the crate on layer 8 is passed over, and a zero direction counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        RayCase{"HitsTheWall", {0, 0, 0}, {1, 0, 0}, 100, kDefault, QTI::UseGlobal, "wall", 4.5f},
        RayCase{"TooShort", {0, 0, 0}, {1, 0, 0}, 4, kDefault, QTI::UseGlobal, "", 0},
        RayCase{"DirectionNeedNotBeUnit",
                {0, 0, 0},
                {7, 0, 0},
                100,
                kDefault,
                QTI::UseGlobal,
                "wall",
                4.5f},
        RayCase{"TriggersCountByDefault",
                {0, 0, 0},
                {0, 0, 1},
                100,
                kDefault,
                QTI::UseGlobal,
                "zone",
                4},
        RayCase{
            "TriggersIgnoredWhenAsked", {0, 0, 0}, {0, 0, 1}, 100, kDefault, QTI::Ignore, "", 0},
        RayCase{"IgnoreRaycastLayerIsSkipped",
                {0, 0, 0},
                {0, 1, 0},
                100,
                kDefault,
                QTI::UseGlobal,
                "",
                0},
        RayCase{
            "EveryLayerFindsIt", {0, 0, 0}, {0, 1, 0}, 100, kAll, QTI::UseGlobal, "hidden", 4.5f},
        RayCase{"ABodyIsHitToo", {0, 0, 0}, {-1, 0, 0}, 100, kAll, QTI::UseGlobal, "crate", 4},
        RayCase{"MaskWithoutItsLayer", {0, 0, 0}, {-1, 0, 0}, 100, 1u, QTI::UseGlobal, "", 0},
        RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, 100, kAll, QTI::UseGlobal, "", 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(QueryScene, RaycastAllListsEveryHitNearestFirst) {
    // Made after the wall but closer to the origin, so a list in order of creation would fail the
    // test.
    Box(Object(world(), "Near", "near", {2, 0, 0}), {0.5f, 1, 1});
    const auto hits = engine::Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject()->tag(), "near");
    EXPECT_EQ(hits[1].collider->gameObject()->tag(), "wall");
}

struct OverlapCase {
    const char* name;
    Vector3 centre;
    float radius;
    std::vector<std::string> tags;
};

class OverlapTest : public QueryScene, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, ListsTheCollidersTouchingTheSphere) {
    std::vector<std::string> tags;
    // No mask or trigger setting is passed, and the expected tags include the trigger and the box
    // on layer 2, so by default this query skips neither, unlike a ray with the default mask.
    for (engine::Collider* c : engine::Physics::OverlapSphere(GetParam().centre, GetParam().radius))
        tags.push_back(c->gameObject()->tag());
    EXPECT_EQ(tags, GetParam().tags);
}

INSTANTIATE_TEST_SUITE_P(
    Spheres, OverlapTest,
    ::testing::Values(OverlapCase{"Nothing", {0, 0, 0}, 1, {}},
                      OverlapCase{"JustTheWall", {3.6f, 0, 0}, 1, {"wall"}},
                      OverlapCase{"InsideTheWall", {5, 0, 0}, 0.1f, {"wall"}},
                      OverlapCase{"TheTriggerToo", {0, 0, 3.5f}, 0.6f, {"zone"}},
                      OverlapCase{
                          "ABigOneFindsAll", {0, 0, 0}, 6, {"wall", "zone", "hidden", "crate"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Physics2DQueryTest, RaysAndCirclesInThePlaneIgnoreZ) {
    engine::World w;
    engine::GameObject* post = Object(w, "Post", "post", {3, 0, 7});
    post->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics2D::Raycast({0, 0}, {1, 0}, &hit));
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    // The post's top is at y = 0.5. This circle reaches down to 0.4 and touches it, while the next
    // one ends at 1.5 and misses.
    EXPECT_EQ(engine::Physics2D::OverlapCircle({3, 0.9f}, 0.5f)->gameObject()->tag(), "post");
    EXPECT_EQ(engine::Physics2D::OverlapCircle({3, 2}, 0.5f), nullptr);
    // The ray runs at the post's own depth, straight through its place, so a miss can't be put
    // down to z.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 7}, {1, 0, 0}))
        << "2D colliders are not in the 3D scene";
}

}  // namespace
