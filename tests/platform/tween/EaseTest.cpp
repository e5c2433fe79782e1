/*
 * Checks the easing functions and the keyed animation curves that turn a tween's progress into a
 * value. Each ease is pinned at its two ends and its middle by a table, and a few are pinned at
 * quarter points as well. The curve tests cover interpolation between keys, holding the value
 * outside them, key order, steps, and the scaling of 0..1 progress onto a curve's own time. All of
 * it is pure computation, so no world or frame is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "support/CaseNames.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-6) << EaseName(c.ease);
    EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-6) << EaseName(c.ease);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-4) << EaseName(c.ease);
}

INSTANTIATE_TEST_SUITE_P(
    PennerSet, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                      EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                      EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InQuint, 0.03125f},
                      EaseCase{Ease::OutQuint, 0.96875f}, EaseCase{Ease::InOutQuint, 0.5f},
                      EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.5f}, EaseCase{Ease::InCirc, 0.1339746f},
                      EaseCase{Ease::OutCirc, 0.8660254f}, EaseCase{Ease::InOutCirc, 0.5f},
                      EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
                      EaseCase{Ease::InOutElastic, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                      EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                      EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& testInfo) {
        return testing_support::CaseName(EaseName(testInfo.param.ease));
    });

// The midpoint can't tell one InOut curve from another, so these are sampled off centre.
// InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875.
TEST(Ease, QuarterPointsOfUnevenCurves) {
    EXPECT_NEAR(EvaluateEase(Ease::InOutCubic, 0.25f), 0.0625f, 1e-5);
    EXPECT_NEAR(EvaluateEase(Ease::InOutQuad, 0.75f), 0.875f, 1e-5);
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 0.25f), 0.47265625f, 1e-5);
    EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.25f), -0.0996818f, 1e-4);
}

// The progress is clamped, not the result: OutBack may pass 1 on its way, yet any progress beyond
// the end gives exactly 1.
TEST(Ease, ProgressOutsideTheTweenIsClamped) {
    EXPECT_EQ(EvaluateEase(Ease::InQuad, -1), 0);
    EXPECT_EQ(EvaluateEase(Ease::OutBack, 2), 1);
}

TEST(Ease, NamesItsIdentifiers) {
    EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(AnimationCurve, InterpolatesHermiteSegmentsAndHoldsItsEnds) {
    // The line climbs 4 over 2 seconds, a slope of 2, so time 0.5 gives 1. Before the first key
    // and after the last one the curve holds that key's value and does not extend the slope.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-5);
    EXPECT_NEAR(line.Evaluate(1.5f), 3, 1e-5);
    EXPECT_EQ(line.Evaluate(-1), 0);
    EXPECT_EQ(line.Evaluate(5), 4);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5);  // 3u^2 - 2u^3
}

// Evaluation needs keys in time order. The constructor gets them reversed and AddKey brings one
// that belongs in the middle, so both have to sort.
TEST(AnimationCurve, KeepsKeysSortedWhateverTheOrderGiven) {
    AnimationCurve curve({{1, 10}, {0, 0}});
    curve.AddKey({0.5f, 20});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 20);
    EXPECT_NEAR(curve.Evaluate(0.5f), 20, 1e-5);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // The tangents facing each other across the segment are infinite. The left value then holds
    // right up to the next key, and the jump comes exactly at that key's time; fed into the
    // Hermite formula, infinity would give no usable number.
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, ProgressIsStretchedOverTheLastKeysTime) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 4, 8);
    // Progress 0.25 of a last key at time 4 is time 1, where the curve is 2.
    EXPECT_NEAR(curve.EvaluateProgress(0.25f), 2, 1e-5);
    EXPECT_NEAR(curve.EvaluateProgress(1), 8, 1e-5);
    const AnimationCurve empty;
    // Without keys the two calls differ: Evaluate gives 0, while EvaluateProgress hands the
    // progress back.
    EXPECT_EQ(empty.Evaluate(0.3f), 0);
    EXPECT_EQ(empty.EvaluateProgress(0.3f), 0.3f);  // no keys: linear
}

}  // namespace
