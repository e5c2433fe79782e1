/*
 * Runs the anchored-position sequences, both the component that moves its own object and the one
 * that moves the object in self. A test adds a component with its frames, advances simulated time
 * and compares the position with what linear keys give at that moment. The delay comes before the
 * sequence exists, so Stop, disabling or the loss of the target during the delay meet no active
 * sequence. Stopping or disabling later ends the sequence early and can lead to a completion
 * position.
 */
#include <gtest/gtest.h>

#include "SequenceTestSupport.h"
#include "platform/tween/Tweens.h"
#include "toolkit/sequences/GUIAnchorMoveSequenceAnimation.h"
#include "toolkit/sequences/GUIObjectAnchorMoveSequenceAnimation.h"

using namespace engine;

namespace {

using Anim = GUIAnchorMoveSequenceAnimation;

// Linear by default, so that the expected position is simply the share of the duration that has
// passed.
GUIAnchorMove Key(Vector2 end, float duration, Ease ease = Ease::Linear) {
    GUIAnchorMove f;
    f.endValue = end;
    f.duration = duration;
    f.useEase = true;
    f.ease = ease;
    return f;
}

class AnchorMoveSequenceTest : public sequences_test::SequenceFixture {
  protected:
    Vector2 Pos() const { return target->transform()->anchoredPosition(); }
    void ExpectPos(Vector2 expected, float tolerance = 1e-3f) const {
        EXPECT_NEAR(Pos().x, expected.x, tolerance);
        EXPECT_NEAR(Pos().y, expected.y, tolerance);
    }
};

TEST_F(AnchorMoveSequenceTest, PlaysTheFramesInOrderAfterTheDelay) {
    Add<Anim>(target, [](Anim& a) {
        a.delay = 0.2f;
        a.allSequence = {Key({100, 0}, 0.5f), Key({100, 200}, 0.5f)};
    });
    // Total times are 0.15, 0.45, 0.75 and 1.35 s; the sequence runs from 0.2 to 1.2 s.
    Advance(0.15);
    ExpectPos({0, 0});
    Advance(0.3);  // 0.25 s into the first frame
    ExpectPos({50, 0}, 3);
    Advance(0.3);  // 0.05 s into the second frame
    EXPECT_NEAR(Pos().x, 100, 1e-3f);
    Advance(0.6);
    ExpectPos({100, 200});
}

TEST_F(AnchorMoveSequenceTest, ACurveEasesAFrameThatDoesNotUseItsEase) {
    Add<Anim>(target, [](Anim& a) {
        GUIAnchorMove f = Key({100, 0}, 1.0f);
        f.useEase = false;
        // With zero tangents the first half stays at 0, so x is still 0 at 0.45 s where a linear
        // move would be at 45.
        f.curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}});  // flat, then up
        a.allSequence = {f};
    });
    Advance(0.45);
    EXPECT_NEAR(Pos().x, 0, 1e-3f);
    Advance(0.6);
    ExpectPos({100, 0});
}

TEST_F(AnchorMoveSequenceTest, AFrameWithoutEaseOrCurveStillMoves) {
    Add<Anim>(target, [](Anim& a) {
        GUIAnchorMove f = Key({100, 0}, 1.0f);
        f.useEase = false;
        a.allSequence = {f};
    });
    Advance(0.5);
    // A loose bound: the test asks for movement by half time, not for a particular default ease.
    EXPECT_GT(Pos().x, 10);
    Advance(0.6);
    ExpectPos({100, 0});
}

TEST_F(AnchorMoveSequenceTest, PlayOnEnableStartsAgainOnEachEnable) {
    auto* anim = Add<Anim>(target, [](Anim& a) {
        a.PlayOnEnable = true;
        a.delay = 0.1f;
        a.allSequence = {Key({100, 0}, 0.2f)};
    });
    Advance(0.05);
    // The handle becomes active when the delay ends, not when the component is enabled.
    EXPECT_FALSE(anim->currentSequence().IsActive());
    Advance(0.1);
    EXPECT_TRUE(anim->currentSequence().IsActive());
    Advance(0.3);
    ExpectPos({100, 0});
    EXPECT_FALSE(anim->currentSequence().IsActive());

    target->SetActive(false);
    // Moved back by hand while disabled; otherwise the object would already be at 100 and the
    // second run would prove nothing.
    target->transform()->SetAnchoredPosition({0, 0});
    target->SetActive(true);
    Advance(0.05);
    ExpectPos({0, 0});
    Advance(0.35);
    ExpectPos({100, 0});
}

TEST_F(AnchorMoveSequenceTest, DisablingMidSequenceEndsOnTheCompletePosition) {
    Add<Anim>(target, [](Anim& a) {
        a.allSequence = {Key({100, 0}, 1.0f), Key({200, 0}, 1.0f)};
        a.setToCompletePosition = true;
        a.completePosition = {-30, 40};
    });
    Advance(0.5);
    target->SetActive(false);
    // Checked without advancing, so the jump from about x = 50 happens inside SetActive. The later
    // check shows that no tween is left to pull the object away.
    ExpectPos({-30, 40});
    Advance(0.5);
    ExpectPos({-30, 40});
}

TEST_F(AnchorMoveSequenceTest, StopRunsTheCompletionStepThenTheStopAction) {
    auto* anim = Add<Anim>(target, [](Anim& a) {
        a.allSequence = {Key({100, 0}, 1.0f)};
        a.setToCompletePosition = true;
        a.completePosition = {0, 50};
        a.completeDuration = 0.2f;
    });
    Advance(0.3);
    bool stopped = false;
    bool completionRunning = false;
    // The tween library is asked by object id whether something is still moving the target.
    const ObjectId id = target->id();
    // The action runs inside Stop, before the next frame, and at that moment the completion tween
    // already exists. Code that waits for the final position therefore can't rely on this callback
    // alone.
    anim->Stop([&] {
        stopped = true;
        completionRunning = tw::IsTweening(id);
    });
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(completionRunning);
    // The completion tween has not stepped yet, so the position is still the end of the killed
    // sequence.
    ExpectPos({100, 0});  // the kill completed the sequence
    Advance(0.25);
    ExpectPos({0, 50});
}

// The action is dropped, not kept for later: disabling the object afterwards doesn't run it
// either.
TEST_F(AnchorMoveSequenceTest, StopBeforePlayDoesNothing) {
    auto* anim = Add<Anim>(target, [](Anim& a) {
        a.delay = 1;
        a.allSequence = {Key({100, 0}, 1.0f)};
    });
    bool stopped = false;
    anim->Stop([&] { stopped = true; });
    target->SetActive(false);
    EXPECT_FALSE(stopped);
}

// One pass lasts 0.6 + 0.4 = 1 s. Two loops with a 0.5 s interval give 2 * (1 + 0.5) = 3 s, so the
// interval also counts after the last pass. Without isLoop, both loops and interval are ignored
// and 1 s remains.
struct LoopCase {
    bool isLoop;
    int loops;
    float interval;
    float passDuration;  // the whole sequence, every loop
};

TEST_F(AnchorMoveSequenceTest, LoopSettingsApplyOnlyWithIsLoop) {
    const LoopCase cases[] = {
        {false, 3, 0.5f, 1.0f},
        {true, 2, 0.5f, 3.0f},
        {true, 3, 0.0f, 3.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isLoop << " " << c.loops << " " << c.interval);
        GameObject* o = world().CreateUIObject("Looping", canvas->transform());
        auto* anim = Add<Anim>(o, [&](Anim& a) {
            a.allSequence = {Key({100, 0}, 0.6f), Key({0, 0}, 0.4f)};
            a.isLoop = c.isLoop;
            a.loops = c.loops;
            a.interval = c.interval;
            a.loopType = LoopType::Restart;
        });
        // The sequence is built when play runs, so one frame has to pass before its duration can
        // be read.
        Frame();
        ASSERT_TRUE(anim->currentSequence().IsActive());
        EXPECT_NEAR(anim->currentSequence().Duration(true), c.passDuration, 1e-4f);
        world().Destroy(o);
        Frame();
    }
}

TEST_F(AnchorMoveSequenceTest, EndlessLoopsRunUntilStopped) {
    auto* anim = Add<Anim>(target, [](Anim& a) {
        a.allSequence = {Key({100, 0}, 0.5f)};
        a.isLoop = true;
        a.loops = -1;
        a.interval = 0.25f;
    });
    // A pass takes 0.5 + 0.25 s, so this is well into the seventh one.
    Advance(5);
    EXPECT_TRUE(anim->currentSequence().IsPlaying());
    bool stopped = false;
    anim->Stop([&] { stopped = true; });
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(anim->currentSequence().IsActive());
}

// Both components sit on the same holder, which separates a missing target from a set one. Without
// self nothing plays, and the holder's own transform is not used instead.
TEST_F(AnchorMoveSequenceTest, ObjectVariantNeedsItsTargetAndEndsOnTheCompletePosition) {
    GameObject* holder = world().CreateUIObject("Holder", canvas->transform());
    auto* unset = Add<GUIObjectAnchorMoveSequenceAnimation>(
        holder, [](GUIObjectAnchorMoveSequenceAnimation& a) {
            a.allSequence = {Key({100, 0}, 1.0f)};
        });
    auto* anim = Add<GUIObjectAnchorMoveSequenceAnimation>(
        holder, [this](GUIObjectAnchorMoveSequenceAnimation& a) {
            a.self = target->transform();
            a.allSequence = {Key({100, 0}, 1.0f), Key({200, 0}, 1.0f)};
            a.setToCompletePosition = true;
            a.completePosition = {7, 8};
        });
    Advance(0.5);
    EXPECT_FALSE(unset->currentSequence().IsActive());
    EXPECT_EQ(holder->transform()->anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(anim->currentSequence().IsActive());
    // Disabling the holder is enough to place the target, which itself stays active.
    holder->SetActive(false);
    ExpectPos({7, 8});
}

// The target goes at 0.2 s and the delay ends at 0.5 s, so play finds self empty and builds no
// sequence.
TEST_F(AnchorMoveSequenceTest, ATargetDestroyedBeforeTheDelayedPlayIsLeftAlone) {
    GameObject* holder = world().CreateUIObject("Holder", canvas->transform());
    auto* anim = Add<GUIObjectAnchorMoveSequenceAnimation>(
        holder, [this](GUIObjectAnchorMoveSequenceAnimation& a) {
            a.self = target->transform();
            a.delay = 0.5f;
            a.allSequence = {Key({100, 0}, 1.0f)};
            a.setToCompletePosition = true;
        });
    Advance(0.2);
    world().Destroy(target);
    Advance(0.5);
    EXPECT_FALSE(anim->currentSequence().IsActive());
    EXPECT_EQ(anim->self, nullptr);
    // There is no check after this line: the completion position is switched on, and disabling
    // must simply get through without touching the destroyed transform.
    holder->SetActive(false);
}

}  // namespace
