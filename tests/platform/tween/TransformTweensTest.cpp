/*
 * Checks the tweens that move, size, scale and turn transforms, by reading the transform back as
 * simulated time passes. Tables cover the plain fields and the rotation modes, where the tests
 * differ just in their numbers. Separate tests cover punches and shakes, which must return to
 * their start, paths, and blended moves that share one position. The last group deals with
 * lifetime: tweens can be completed or killed by their transform, and must stop without touching
 * it once its object is gone, even in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class TransformTweensTest : public WorldFixture {
  protected:
    // The tests of anchored positions take their object from here; those of position, scale,
    // rotation and paths use Plain.
    Transform* Ui(const std::string& name = "Ui") {
        return world().CreateUIObject(name)->transform();
    }
    Transform* Plain(const std::string& name = "Plain") { return Make(name)->transform(); }
};

// The default tolerance suits values read in mid-flight, where frame times don't add up exactly.
// Finished tweens are checked more tightly, because they land on their end value.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- fields --------------------------------------------------------------------------

struct FieldCase {
    const char* name;
    // The three functions must work on the same property. All of them trade in Vector3 so that one
    // test body can serve two- and three-component fields; the former use x and y and read back
    // with z at 0.
    std::function<void(Transform*, Vector3)> set;
    std::function<TweenHandle(Transform*, Vector3)> tween;  // over 1 s
    std::function<Vector3(Transform*)> read;
};

class TransformFields : public WorldFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(TransformFields, TweensFromTheCurrentValueToTheEnd) {
    const FieldCase& c = GetParam();
    GameObject* parent = world().CreateUIObject("Parent");
    // The offset parent makes local and world position differ. A world move that wrote its value
    // as a local one would come out wrong by (100, 50).
    parent->transform()->SetLocalPosition({100, 50, 0});
    Transform* t = world().CreateUIObject("Box", parent->transform())->transform();
    // Set before the tween is made, so that it has a start other than zero. From 2 to 12 and from
    // 4 to -6, the halfway point is (7, -1).
    c.set(t, {2, 4, 0});
    c.tween(t, {12, -6, 0}).SetEase(Ease::Linear);
    Advance(0.5);
    ExpectNear(c.read(t), {7, -1, 0});
    // A little more than the remaining half second, so the tween has surely ended whatever the
    // rounding of the frames.
    Advance(0.55);
    ExpectNear(c.read(t), {12, -6, 0}, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TransformFields,
    ::testing::Values(
        FieldCase{"AnchorPos", [](Transform* x, Vector3 v) { x->SetAnchoredPosition(v.xy()); },
                  [](Transform* x, Vector3 v) { return tw::DOAnchorPos(x, v.xy(), 1); },
                  [](Transform* x) { return Vector3(x->anchoredPosition()); }},
        FieldCase{"SizeDelta", [](Transform* x, Vector3 v) { x->SetSizeDelta(v.xy()); },
                  [](Transform* x, Vector3 v) { return tw::DOSizeDelta(x, v.xy(), 1); },
                  [](Transform* x) { return Vector3(x->sizeDelta()); }},
        FieldCase{"LocalMove", [](Transform* x, Vector3 v) { x->SetLocalPosition(v); },
                  [](Transform* x, Vector3 v) { return tw::DOLocalMove(x, v, 1); },
                  [](Transform* x) { return x->localPosition(); }},
        FieldCase{"Move", [](Transform* x, Vector3 v) { x->SetPosition(v); },
                  [](Transform* x, Vector3 v) { return tw::DOMove(x, v, 1); },
                  [](Transform* x) { return x->position(); }},
        FieldCase{"Scale", [](Transform* x, Vector3 v) { x->SetLocalScale(v); },
                  [](Transform* x, Vector3 v) { return tw::DOScale(x, v, 1); },
                  [](Transform* x) { return x->localScale(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TransformTweensTest, OneAxisTweensLeaveTheOtherAxisAlone) {
    Transform* t = Ui();
    t->SetAnchoredPosition({1, 2});
    tw::DOAnchorPosX(t, 11, 1).SetEase(Ease::Linear);
    Advance(0.5);
    // The tween may write x alone. If it wrote the whole vector back, this 40 would be lost on the
    // next frame.
    t->SetAnchoredPosition({t->anchoredPosition().x, 40});  // moved by someone else
    Advance(0.55);
    EXPECT_EQ(t->anchoredPosition(), Vector2(11, 40));

    Transform* p = Plain();
    tw::DOLocalMoveY(p, -3, 0.5f);
    tw::DOMoveX(Plain("Other"), 9, 0.5f);
    Advance(0.6);
    ExpectNear(p->localPosition(), {0, -3, 0});
}

TEST_F(TransformTweensTest, SnappingRoundsEveryStep) {
    Transform* t = Ui();
    t->SetAnchoredPosition({0, 0});
    tw::DOAnchorPos(t, {10, 3}, 1, true).SetEase(Ease::Linear);
    // Every frame is checked on the way, since the end point is made of whole numbers and would
    // pass without any rounding.
    for (int i = 0; i < 40; ++i) {
        Frame();
        const Vector2 p = t->anchoredPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

TEST_F(TransformTweensTest, UniformScale) {
    Transform* t = Plain();
    // A single number scales all three axes alike, and the finished tween leaves exactly that
    // number.
    tw::DOScale(t, 1.25f, 0.3f);
    Advance(0.35);
    EXPECT_EQ(t->localScale(), Vector3(1.25f, 1.25f, 1.25f));
}

// --- rotation ----------------------------------------------------------------------------

struct RotateCase {
    const char* name;
    float startZ;
    // An absolute angle for the two Fast modes, and an amount to add for the two Add modes.
    float endZ;
    RotateMode mode;
    float quarterZ;  // euler z a quarter of the way (0..360)
    float finalZ;
};

class Rotations : public WorldFixture, public ::testing::WithParamInterface<RotateCase> {};

// Brings any angle into 0..360. fmod keeps the sign of its input, so -90 stays -90 and needs the
// extra turn to become 270.
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}

// The shorter way round between two angles: 359.9 and 0 are 0.1 apart, not 359.9.
float AngleGap(float a, float b) {
    const float d = std::fabs(Wrapped(a) - Wrapped(b));
    return std::min(d, 360 - d);
}

TEST_P(Rotations, TurnsByMode) {
    const RotateCase c = GetParam();
    Transform* t = Make("Spinner")->transform();
    t->SetLocalEulerAngles({0, 0, c.startZ});
    tw::DOLocalRotate(t, {0, 0, c.endZ}, 1, c.mode).SetEase(Ease::Linear);
    Advance(0.25);
    // A plain comparison would fail near the wrap, where the angle may read just under 360 while 0
    // is expected.
    EXPECT_LT(AngleGap(t->localEulerAngles().z, c.quarterZ), 0.1f);
    Advance(0.8);
    EXPECT_LT(AngleGap(t->localEulerAngles().z, c.finalZ), 0.01f);
}

// Fast goes from 350 to 30 by adding 40, so a quarter of the way is 360, which reads as 0.
// FastBeyond360 keeps its full two turns: a quarter of 720 is 180, and the end reads as 0.
// LocalAdd goes from 90 by -180, through 45 to -90, which reads as 270.
INSTANTIATE_TEST_SUITE_P(
    Modes, Rotations,
    ::testing::Values(RotateCase{"FastTakesTheShortWay", 350, 30, RotateMode::Fast, 0, 30},
                      RotateCase{"Beyond360Spins", 0, 720, RotateMode::FastBeyond360, 180, 0},
                      RotateCase{"LocalAdd", 90, -180, RotateMode::LocalAxisAdd, 45, 270},
                      RotateCase{"WorldAdd", 10, 100, RotateMode::WorldAxisAdd, 35, 110}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TransformTweensTest, WorldRotationAccountsForTheParent) {
    Transform* parent = Plain("Parent");
    parent->SetLocalEulerAngles({0, 0, 30});
    Transform* child = Make("Child", parent->gameObject())->transform();
    // The target of 90 is a world angle. With the parent already at 30, the child's own angle has
    // to end at 60.
    tw::DORotate(child, {0, 0, 90}, 0.5f);
    Advance(0.6);
    EXPECT_NEAR(child->localEulerAngles().z, 60, 1e-2);
    EXPECT_NEAR(child->worldRotationZ(), 90, 1e-2);
}

// --- punch and shake -----------------------------------------------------------------------

TEST_F(TransformTweensTest, PunchWithoutElasticityNeverSwingsPastItsStartAndEndsThere) {
    Transform* t = Ui();
    t->SetAnchoredPosition({5, 20});
    int completes = 0;
    tw::DOPunchAnchorPos(t, {0, 10}, 1, 5, 0, true).OnComplete([&] { ++completes; });
    // Starts at the resting height, so the check after the loop proves that the punch really rose
    // by nearly its full 10.
    float highest = 20;
    // Seventy frames outlast the one-second tween, so the position is also checked after its end,
    // where it must be exactly the start.
    for (int i = 0; i < 70; ++i) {
        Frame();
        const Vector2 p = t->anchoredPosition();
        EXPECT_GE(p.y, 20);
        EXPECT_EQ(p.x, 5);
        highest = std::max(highest, p.y);
    }
    EXPECT_GE(highest, 29);
    EXPECT_EQ(t->anchoredPosition(), Vector2(5, 20));
    EXPECT_EQ(completes, 1);
}

TEST_F(TransformTweensTest, ElasticPunchSwingsBothWays) {
    Transform* t = Plain();
    // With the last argument at 1 the scale swings to both sides of its start; the previous test
    // passes 0 there and allows one side alone.
    tw::DOPunchScale(t, {0.5f, 0.5f, 0}, 1, 6, 1);
    float lowest = 1, highest = 1;
    for (int i = 0; i < 70; ++i) {
        Frame();
        lowest = std::min(lowest, t->localScale().x);
        highest = std::max(highest, t->localScale().x);
    }
    EXPECT_LT(lowest, 0.8f);
    EXPECT_GT(highest, 1.3f);
    // Compared exactly: leftovers of a swing would otherwise pile up over repeated punches.
    EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndEndsAtItsStart) {
    Transform* t = Plain();
    t->SetLocalPosition({3, 4, 0});
    tw::DOShakePosition(t, 0.8f, {8, 8, 0}, 10, 90);
    bool moved = false;
    for (int i = 0; i < 55; ++i) {
        Frame();
        const Vector3 off = t->localPosition() - Vector3(3, 4, 0);
        // Each axis is bounded by its own strength, with a hair of room for float error. The z
        // strength is 0, so z must not change at all.
        EXPECT_LE(std::fabs(off.x), 8.01f);
        EXPECT_LE(std::fabs(off.y), 8.01f);
        EXPECT_EQ(off.z, 0);
        moved = moved || off.magnitude() > 1;
    }
    // Guards against a shake that does nothing, which would meet all the bounds above.
    EXPECT_TRUE(moved);
    ExpectNear(t->localPosition(), {3, 4, 0}, 1e-5f);
}

// --- paths ----------------------------------------------------------------------------------

TEST_F(TransformTweensTest, LinearPathMovesAtConstantSpeedFromTheCurrentPosition) {
    Transform* t = Plain();
    // The current position is the first point of the path, giving pieces of 30 and 10 units. Speed
    // is even over the whole 40, so 1 second gives 20 units and 1.5 seconds the corner at 30.
    // Equal time for each piece would reach the corner at 1 second.
    tw::DOPath(t, {{30, 0, 0}, {30, 10, 0}}, 2).SetEase(Ease::Linear);
    Advance(1);
    ExpectNear(t->position(), {20, 0, 0});  // half of 40 units along
    Advance(0.5);
    ExpectNear(t->position(), {30, 0, 0});
    Advance(0.6);
    ExpectNear(t->position(), {30, 10, 0}, 1e-4f);
}

TEST(TweenPath, CatmullRomPassesThroughEveryPoint) {
    const std::vector<Vector3> points{{0, 0, 0}, {10, 10, 0}, {20, 0, 0}};
    const TweenPath path(points, PathType::CatmullRom, 10);
    // Two pieces of 10 samples each, plus the first point, make 21; sample 10 is therefore the
    // middle point itself.
    ASSERT_EQ(path.samples().size(), 21u);
    EXPECT_EQ(path.samples()[10], points[1]);
    EXPECT_EQ(path.PointAt(1), points[2]);
    EXPECT_EQ(path.PointAt(0), points[0]);
    EXPECT_GT(path.length(), 2 * std::sqrt(200.0f));  // a curve is longer than its chords
    // A path without points gives the zero vector and must not read a sample that isn't there.
    EXPECT_EQ(TweenPath({}, PathType::Linear).PointAt(0.5f), Vector3());
}

TEST_F(TransformTweensTest, LocalCatmullRomPathEndsOnItsLastPoint) {
    Transform* t = Plain();
    int completes = 0;
    tw::DOLocalPath(t, {{5, 5, 0}, {10, 0, 0}}, 0.5f, PathType::CatmullRom).OnComplete([&] {
        ++completes;
    });
    Advance(0.6);
    ExpectNear(t->localPosition(), {10, 0, 0}, 1e-4f);
    EXPECT_EQ(completes, 1);
}

// --- blending --------------------------------------------------------------------------------

TEST_F(TransformTweensTest, BlendableMovesAddUpWithEachOtherAndOtherChanges) {
    Transform* t = Plain();
    t->SetLocalPosition({1, 1, 0});
    // Each of these tweens has to add its own change to whatever position it finds. Writing
    // absolute positions would wipe out the other tween's share and the outside change of 7 in z.
    // The ends add up to 1 + 10, 1 + 20 and 7.
    tw::DOBlendableLocalMoveBy(t, {10, 0, 0}, 1);
    tw::DOBlendableLocalMoveBy(t, {0, 20, 0}, 0.5f).SetEase(Ease::InQuart);
    Advance(0.5);
    t->SetLocalPosition(t->localPosition() + Vector3(0, 0, 7));
    Advance(0.6);
    ExpectNear(t->localPosition(), {11, 21, 7}, 1e-3f);
}

// --- by target and lifetime ----------------------------------------------------------------------

TEST_F(TransformTweensTest, KillAndCompleteByTransform) {
    Transform* a = Plain("A");
    Transform* b = Plain("B");
    tw::DOLocalMove(a, {10, 0, 0}, 1);
    tw::DOScale(a, 2.0f, 1);
    tw::DOLocalMove(b, {10, 0, 0}, 1);
    Advance(0.25);
    // The result counts the tweens affected: the move and the scale of this transform, but not the
    // move of the other. The end values are there at once, with no frame in between.
    EXPECT_EQ(tw::DOComplete(a), 2);
    EXPECT_EQ(a->localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
    // A kill leaves the object where it had got to, unlike a completion.
    EXPECT_EQ(tw::DOKill(b), 1);
    const Vector3 at = b->localPosition();
    Advance(1);
    EXPECT_EQ(b->localPosition(), at);
}

TEST_F(TransformTweensTest, MissingTransformGivesAnInactiveHandle) {
    // A null transform and a path without points both give a handle that can still be used but is
    // inactive, so call chains need no check. The warning names the function that was called.
    TweenHandle h = tw::DOAnchorPos(nullptr, {1, 1}, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(tw::DOPath(Plain(), {}, 1).IsActive());
    EXPECT_EQ(tw::DOKill(nullptr), 0);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "DOAnchorPos"));
}

TEST_F(TransformTweensTest, TweenOfADestroyedObjectStopsWithIt) {
    GameObject* box = world().CreateUIObject("Box");
    int completes = 0;
    TweenHandle move =
        tw::DOAnchorPos(box->transform(), {100, 0}, 1).OnComplete([&] { ++completes; });
    TweenHandle spin = tw::DOLocalRotate(box->transform(), {0, 0, 90}, 1);
    Advance(0.5);
    // Both tweens lose their target halfway. They become inactive without running the completion
    // callback, so code that relies on it must handle a destroyed object separately.
    world().Destroy(box);
    Advance(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TransformTweensTest, ObjectFreedEarlierInTheFrameIsNeverTouched) {
    GameObject* box = world().CreateUIObject("Box");
    GameObject* other = world().CreateUIObject("Other");
    // Made first, so it runs first in the frame where the punch still has `other`.
    tw::DelayedCall(
        0.5f, [&] { world().DestroyImmediate(other); }, false);
    // The punch lasts 1 second, so it is half done when the delayed call frees its object earlier
    // in the same frame. A transform pointer fetched at the start of the frame would by then point
    // to freed memory; the target has to be checked right before it is used.
    TweenHandle punch = tw::DOPunchScale(other->transform(), {1, 1, 0}, 1);
    // Inside one sequence: the callback frees the box just before the joined move reaches it.
    int completes = 0;
    SequenceHandle s = tw::Sequence()
                           .AppendInterval(0.5f)
                           .AppendCallback([&] { world().DestroyImmediate(box); })
                           .Join(tw::DOAnchorPos(box->transform(), {100, 0}, 1))
                           .OnComplete([&] { ++completes; });
    Advance(2);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(completes, 0);
}

}  // namespace
