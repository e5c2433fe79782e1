/*
 * Runs the scale and rotation sequences on their own object and on the object in self. The two
 * kinds treat disabling differently: the own-object scale sequence is paused and a new one is
 * built on the next enable, while the own-object rotation is killed without its completion step.
 * Linear turn keys make the angle proportional to time, so the tests can compare it with worked
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SequenceTestSupport.h"
#include "toolkit/sequences/GUIObjectRotateSeqenceAnimation.h"
#include "toolkit/sequences/GUIObjectScaleSequenceAnimation.h"
#include "toolkit/sequences/GUIRotateSeqenceAnimation.h"
#include "toolkit/sequences/GUIScaleSequenceAnimation.h"

using namespace engine;

namespace {

// Scales x and y alike and keeps z at 1, which is why reading x is enough in these tests.
GUIKeyFrame ScaleKey(float scale, float duration) {
    GUIKeyFrame f;
    f.endValue = {scale, scale, 1};
    f.duration = duration;
    return f;
}

GUIRotate TurnKey(float z, float duration) {
    GUIRotate f;
    f.rotateValue = {0, 0, z};
    f.duration = duration;
    f.useEase = true;
    f.ease = Ease::Linear;
    return f;
}

// fmod keeps the sign, so the value first lies between -360 and 360 and is then folded into (-180,
// 180]. For example 350 becomes -10, -190 becomes 170 and -180 becomes 180.
float WorldZ(GameObject* o) {
    float z = std::fmod(o->transform()->worldRotationZ(), 360.0f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
}

class ScaleRotateSequenceTest : public sequences_test::SequenceFixture {
  protected:
    float ScaleX() const { return target->transform()->localScale().x; }
};

TEST_F(ScaleRotateSequenceTest, ScaleResetsToItsOriginOnEveryEnableBeforeTheDelay) {
    // Set before Add so that the component records 0.5, not the default scale, as its origin.
    target->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Add<GUIScaleSequenceAnimation>(target, [](GUIScaleSequenceAnimation& a) {
        a.PlayOnEnable = true;
        a.delay = 0.2f;
        a.allSequence = {ScaleKey(2, 0.3f)};
    });
    Advance(0.6);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    target->SetActive(false);
    target->SetActive(true);
    // The reset is immediate and doesn't wait for the delay, unlike the alpha sequence, which goes
    // back to its origin when Play runs.
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    Advance(0.15);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    Advance(0.4);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(ScaleRotateSequenceTest, DisablingPausesTheScaleSequence) {
    auto* anim = Add<GUIScaleSequenceAnimation>(target, [](GUIScaleSequenceAnimation& a) {
        a.PlayOnEnable = true;
        a.allSequence = {ScaleKey(3, 1.0f)};
    });
    Advance(0.5);
    // This copy of the handle is needed because currentSequence refers to a new sequence after the
    // next enable.
    const SequenceHandle first = anim->currentSequence();
    target->SetActive(false);
    const float paused = ScaleX();
    Advance(0.3);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), paused);
    target->SetActive(true);
    Advance(0.1);
    EXPECT_NE(anim->currentSequence().id(), first.id());
    // The first sequence is not resumed; it stays alive and paused beside the new one.
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(first.IsPlaying());
}

TEST_F(ScaleRotateSequenceTest, ScaleCompletionStepRunsWhenTheSequenceEnds) {
    Add<GUIScaleSequenceAnimation>(target, [](GUIScaleSequenceAnimation& a) {
        a.allSequence = {ScaleKey(2, 0.2f)};
        a.finishToCompleteRotate = true;
        a.completeSequence = ScaleKey(1.5f, 0.2f);
    });
    Advance(0.25);
    // At 0.25 s the step down from 2 to 1.5 is a quarter done, so the scale is still above its end
    // value.
    EXPECT_GT(ScaleX(), 1.5f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
}

TEST_F(ScaleRotateSequenceTest, ObjectScaleFromZeroAndCompleteValueOnDisable) {
    GameObject* holder = world().CreateUIObject("Holder", canvas->transform());
    auto* anim =
        Add<GUIObjectScaleSequenceAnimation>(holder, [this](GUIObjectScaleSequenceAnimation& a) {
            a.self = target->transform();
            a.startFromZero = true;
            a.allSequence = {ScaleKey(2, 1.0f)};
            a.finishToCompleteRotate = true;
            a.completeSequence = ScaleKey(0.7f, 0.5f);
        });
    // With startFromZero the recorded origin is zero, not the target's current scale.
    EXPECT_EQ(anim->originScale, Vector3::zero());
    Frame();
    EXPECT_LT(ScaleX(), 0.1f);
    Advance(0.4);
    holder->SetActive(false);
    // The end value of the completion step is applied at once, even though the step has a duration
    // of 0.5 s.
    EXPECT_FLOAT_EQ(ScaleX(), 0.7f);
    Advance(0.6);  // the completion step started by the kill also ends there
    EXPECT_FLOAT_EQ(ScaleX(), 0.7f);
}

// With startFromZero a disabled object goes back to 0 degrees; without it, the object keeps the
// angle it had reached.
struct DisableRotateCase {
    bool startFromZero;
    float expectedZ;
};

TEST_F(ScaleRotateSequenceTest, RotateDisableKillsWithoutCompletion) {
    const DisableRotateCase cases[] = {{true, 0}, {false, 45}};
    for (const DisableRotateCase& c : cases) {
        SCOPED_TRACE(c.startFromZero);
        GameObject* o = world().CreateUIObject("Star", canvas->transform());
        o->transform()->SetLocalEulerAngles({0, 0, 10});
        Add<GUIRotateSeqenceAnimation>(o, [&](GUIRotateSeqenceAnimation& a) {
            a.startFromZero = c.startFromZero;
            a.allSequence = {TurnKey(90, 1.0f)};
            a.finishToCompleteRotate = true;
            // If the completion step ran, the object would be at -60 degrees by the last check.
            a.completeSequence = TurnKey(-60, 0.1f);
        });
        Frame();
        // Linear from 10 to 90 degrees: 45 after 35/80 of a second.
        Advance(35.0 / 80.0 - 1.0 / 60.0);
        const float before = WorldZ(o);
        o->SetActive(false);
        EXPECT_NEAR(WorldZ(o), c.startFromZero ? 0 : before, 1e-3f);
        // The tolerance covers one frame of turning: 80 degrees per second over 60 frames is 1.33
        // degrees.
        EXPECT_NEAR(WorldZ(o), c.expectedZ, 1.5f);
        Advance(0.5);
        EXPECT_NEAR(WorldZ(o), c.startFromZero ? 0 : before, 1e-3f);
    }
}

// Either flag alone is enough to start the rotation. With both off, the object is still at 0 after
// more time than the turn needs.
TEST_F(ScaleRotateSequenceTest, RotateStartsOnlyWhenAskedTo) {
    struct Case {
        bool playOnStart, playOnEnable;
        bool expectTurned;
    };
    const Case cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playOnStart << c.playOnEnable);
        GameObject* o = world().CreateUIObject("Star", canvas->transform());
        Add<GUIRotateSeqenceAnimation>(o, [&](GUIRotateSeqenceAnimation& a) {
            a.PlayOnStart = c.playOnStart;
            a.PlayOnEnable = c.playOnEnable;
            a.allSequence = {TurnKey(30, 0.2f)};
        });
        Advance(0.3);
        EXPECT_NEAR(WorldZ(o), c.expectTurned ? 30 : 0, 1e-3f);
    }
}

TEST_F(ScaleRotateSequenceTest, RotateCompletionStepAndObjectTarget) {
    GameObject* holder = world().CreateUIObject("Holder", canvas->transform());
    Add<GUIObjectRotateSeqenceAnimation>(holder, [this](GUIObjectRotateSeqenceAnimation& a) {
        a.self = target->transform();
        a.allSequence = {TurnKey(30, 0.2f), TurnKey(60, 0.2f)};
        a.finishToCompleteRotate = true;
        a.completeSequence = TurnKey(0, 0.2f);
    });
    // Halfway through the second key: 30 + 30 / 2 = 45. At 0.35 s it is 52.5, and the completion
    // step back to 0 ends at 0.6 s.
    Advance(0.3);
    EXPECT_NEAR(WorldZ(target), 45, 1);
    EXPECT_NEAR(WorldZ(holder), 0, 1e-3f);
    Advance(0.05);
    EXPECT_GT(WorldZ(target), 50);
    Advance(0.4);
    EXPECT_NEAR(WorldZ(target), 0, 1e-3f);
}

TEST_F(ScaleRotateSequenceTest, RotateLoopsRestartWithTheirInterval) {
    auto* anim = Add<GUIRotateSeqenceAnimation>(target, [](GUIRotateSeqenceAnimation& a) {
        a.allSequence = {TurnKey(40, 0.2f), TurnKey(0, 0.2f)};
        a.isLoop = true;
        a.loops = 3;
        a.interval = 0.1f;
    });
    Frame();
    // Each pass is 0.2 + 0.2 + 0.1 = 0.5 s, and three passes give 1.5 s.
    EXPECT_NEAR(anim->currentSequence().Duration(true), 1.5f, 1e-4f);
    // One frame is subtracted because Frame has already played it, which puts the total at 0.7 s.
    Advance(0.5 + 0.2 - 1.0 / 60);  // the second pass, at its first frame's end
    EXPECT_NEAR(WorldZ(target), 40, 2);
    Advance(1.0);
    EXPECT_FALSE(anim->currentSequence().IsActive());
    EXPECT_NEAR(WorldZ(target), 0, 1e-3f);
}

}  // namespace
