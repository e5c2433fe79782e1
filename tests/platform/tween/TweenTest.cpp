/*
 * Runs tweens against a plain float and checks their timing, loops, callbacks, handles and
 * targets. Value supplies the getter and setter and counts writes, while Calls turns names into
 * callbacks that append to a log, so the order of callbacks reads as a string. Tests build a
 * tween, advance the fixture's world by set times, then compare value, writes, log and handle
 * state. Value's tweens are linear unless a test changes the ease, which is why expected values
 * follow directly from the elapsed fraction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TweenTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/WorldFixture.h"
#include "support/CaseNames.h"

using namespace engine;
using testing_support::WorldFixture;
using tween_test::Calls;
using tween_test::Value;

namespace {

class TweenTest : public WorldFixture {
  protected:
    Value v;
    Calls calls;
};

// --- timing ---------------------------------------------------------------------

TEST_F(TweenTest, ReachesTheEndOnceThenCompletesAndKillsItself) {
    TweenHandle h = v.To(10, 1).OnComplete(calls.Note("C")).OnKill(calls.Note("K"));
    Advance(0.5);
    EXPECT_NEAR(v.value, 5, 1e-3);
    EXPECT_TRUE(h.IsPlaying());
    Advance(0.5);
    EXPECT_EQ(v.value, 10);
    EXPECT_EQ(calls.log, "CK");
    EXPECT_FALSE(h.IsActive());
    // Counting writes catches a finished tween that keeps setting the same end value, which
    // comparing values would miss.
    const int writes = v.writes;
    Advance(1);
    EXPECT_EQ(v.writes, writes);
    EXPECT_EQ(calls.log, "CK");
}

TEST_F(TweenTest, EasesWithOutQuadUnlessTold) {
    // Calls tw::To directly because Value::To forces a linear ease. Halfway, OutQuad gives 1 - 0.5
    // * 0.5 = 0.75, hence 7.5.
    tw::To<float>([&] { return v.value; }, [&](float x) { v.value = x; }, 10, 1);
    Advance(0.5);
    EXPECT_NEAR(v.value, 7.5f, 1e-3);
}

TEST_F(TweenTest, CurveServesAsEase) {
    // Up to 8 and back to 4 over the curve's span of 2 s.
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 8, 0, 0}, {2, 4, 0, 0}});
    // The curve's 2 s are squeezed into the tween's 1 s, so 0.5 s reads the key at 1. Going from 0
    // to 1 makes the curve's output the value itself, and the tween finishes on the last key, 4,
    // not on 1.
    v.To(1, 1).SetEase(curve);
    Advance(0.5);
    EXPECT_NEAR(v.value, 8, 1e-3);
    Advance(0.5);
    EXPECT_NEAR(v.value, 4, 1e-3);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadAfterIt) {
    v.To(10, 1).SetDelay(0.5f);
    Advance(0.25);
    v.value = 4;  // changed by someone else during the delay
    Advance(0.25);
    // The delay ends right about here, so one write is tolerated for rounding in the summed frame
    // times.
    EXPECT_LE(v.writes, 1);
    Advance(0.5);
    EXPECT_NEAR(v.value, 7, 1e-2);  // halfway from 4, not from 0
    Advance(0.6);
    EXPECT_EQ(v.value, 10);
}

TEST_F(TweenTest, SpeedScalesTheTweensOwnTime) {
    TweenHandle h = v.To(10, 1).SetSpeed(2);
    Advance(0.25);
    EXPECT_NEAR(v.value, 5, 1e-3);
    // At double speed the tween lasts 0.5 s; 0.25 + 0.26 goes just past that.
    Advance(0.26);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(v.value, 10);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsStopped) {
    Value unscaled;
    v.To(10, 1);
    // SetUpdate(true) puts this tween on unscaled time. It gets 0.5 s from each Advance and ends
    // at 10, while the scaled one gains only the second half second and stands at 5.
    unscaled.To(10, 1).SetUpdate(true);
    Time::SetTimeScale(0);
    Advance(0.5);
    EXPECT_EQ(v.value, 0);
    EXPECT_NEAR(unscaled.value, 5, 1e-3);
    Time::SetTimeScale(1);
    Advance(0.5);
    EXPECT_NEAR(v.value, 5, 1e-3);
    EXPECT_EQ(unscaled.value, 10);
}

TEST_F(TweenTest, ElapsedAndDurationCountLoopsButNotTheDelay) {
    TweenHandle h = v.To(10, 0.5f).SetLoops(3).SetDelay(1);
    EXPECT_FLOAT_EQ(h.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(h.Duration(false), 0.5f);
    // 1.75 s less the 1 s delay leaves 0.75 s: one whole loop of 0.5 s and 0.25 s of the next.
    Advance(1.75);
    EXPECT_NEAR(h.Elapsed(), 0.75f, 1e-3);
    EXPECT_NEAR(h.Elapsed(false), 0.25f, 1e-3);
    EXPECT_EQ(h.CompletedLoops(), 1);
    EXPECT_TRUE(std::isinf(v.To(1, 1).SetLoops(-1).Duration()));
}

// --- loops -----------------------------------------------------------------------

struct LoopCase {
    LoopType type;
    // Negative means endless.
    int loops;
    // Seconds advanced before checking; a loop lasts 1 s, so the whole part is the number of
    // finished loops until the tween ends.
    double at;
    float expected;
    int steps;
    bool active;
};

class TweenLoops : public WorldFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlaysEachLoopByItsType) {
    const LoopCase c = GetParam();
    Value v;
    int steps = 0, completes = 0;
    TweenHandle h =
        v.To(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
    Advance(c.at);
    EXPECT_NEAR(v.value, c.expected, 1e-2);
    EXPECT_EQ(h.IsActive(), c.active);
    // An ended tween must have completed exactly once, a running one not at all.
    EXPECT_EQ(completes, c.active ? 0 : 1);
    EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, 1.25, 2.5f, 1, true},
                                           LoopCase{LoopType::Yoyo, 2, 1.25, 7.5f, 1, true},
                                           LoopCase{LoopType::Incremental, 2, 1.25, 12.5f, 1, true},
                                           LoopCase{LoopType::Restart, 2, 3, 10, 2, false},
                                           LoopCase{LoopType::Yoyo, 2, 3, 0, 2, false},
                                           LoopCase{LoopType::Yoyo, 3, 4, 10, 3, false},
                                           LoopCase{LoopType::Incremental, 2, 3, 20, 2, false},
                                           LoopCase{LoopType::Restart, -1, 10.5, 5, 10, true},
                                           LoopCase{LoopType::Yoyo, -1, 11.5, 5, 11, true}),
    [](const ::testing::TestParamInfo<LoopCase>& testInfo) {
        const LoopCase& c = testInfo.param;
        // Test names must be unique and hold only letters, digits and underscores, so -1 becomes a
        // word and the time tells apart cases with the same type and loops.
        return std::string(LoopTypeName(c.type)) + "_" +
               (c.loops < 0 ? std::string("Endless") : std::to_string(c.loops) + "Loops") +
               "_at_" + testing_support::NumberName(c.at);
    });

TEST_F(TweenTest, OneFrameSpanningManyLoopsCountsEveryLoopOnce) {
    int steps = 0, completes = 0;
    v.To(10, 0.01f).SetLoops(5).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // Step makes a single frame of 0.2 s, longer than all five loops together (0.05 s), so the
    // callbacks must be caught up within one update.
    world().Step(0.2f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v.value, 10);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completes = 0;
    TweenHandle h = v.To(10, 0.1f).SetLoops(-1).OnComplete([&] { ++completes; });
    Advance(5);
    // An endless tween has no end to jump to, so Complete leaves it running.
    h.Complete();
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completes, 0);
}

// --- kill and complete --------------------------------------------------------------

TEST_F(TweenTest, KillWithoutCompletionLeavesTheValueAndRunsOnlyTheKillCallback) {
    TweenHandle h = v.To(10, 1).OnComplete(calls.Note("C")).OnKill(calls.Note("K"));
    Advance(0.5);
    h.Kill();
    // The second call meets a dead handle and must not log another K.
    h.Kill();
    const float at = v.value;
    Advance(1);
    EXPECT_EQ(v.value, at);
    EXPECT_EQ(calls.log, "K");
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillWithCompletionSetsTheEndThenCompletesThenKills) {
    std::string seen;
    TweenHandle h = v.To(10, 1)
                        .SetLoops(2, LoopType::Yoyo)
                        .OnComplete([&] { seen += "C" + std::to_string(int(v.value)); })
                        .OnKill(calls.Note("K"));
    Advance(0.3);
    h.Kill(true);
    EXPECT_EQ(seen, "C0");  // a yoyo of two loops ends where it began
    EXPECT_EQ(calls.log, "K");
    // Repeated on the dead tween to show that neither callback runs twice.
    h.Kill(true);
    EXPECT_EQ(seen, "C0");
}

TEST_F(TweenTest, KillWithCompletionDuringTheDelayStillReachesTheEnd) {
    int completes = 0;
    v.value = 2;
    TweenHandle h = v.To(10, 1).SetDelay(5).OnComplete([&] { ++completes; });
    Advance(0.1);
    // The tween is still in its delay and has not begun to move, yet completion must write the end
    // value.
    h.Kill(true);
    EXPECT_EQ(v.value, 10);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillWithCompletionOfAnEndlessTweenOnlyKills) {
    TweenHandle h = v.To(10, 1).SetLoops(-1).OnComplete(calls.Note("C")).OnKill(calls.Note("K"));
    Advance(0.5);
    // With no end to reach, Kill(true) acts like a plain Kill: the value stays at 5 and no
    // completion is reported.
    h.Kill(true);
    EXPECT_NEAR(v.value, 5, 1e-2);
    EXPECT_EQ(calls.log, "K");
}

TEST_F(TweenTest, CompleteKeepsATweenThatDoesNotAutoKill) {
    int completes = 0;
    TweenHandle h = v.To(10, 1).SetAutoKill(false).OnComplete([&] { ++completes; });
    Advance(0.2);
    h.Complete();
    // Already complete, so this second call must not raise the count. The tween stays alive
    // because auto-kill is off, which is what lets Restart work below.
    h.Complete();
    EXPECT_EQ(v.value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());

    h.Restart();
    // Restart writes the start value at once, before another frame runs.
    EXPECT_EQ(v.value, 0);
    EXPECT_TRUE(h.IsPlaying());
    Advance(1.05);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KillFromItsOwnCallbacks) {
    // Declared before the tween is made because the callback captures it by reference; it is
    // assigned before any frame can run the callback.
    TweenHandle h;
    int updates = 0;
    h = v.To(10, 1).OnUpdate([&] {
        if (++updates == 3) h.Kill();
    });
    h.OnKill(calls.Note("K")).OnComplete(calls.Note("C"));
    Advance(1.5);
    EXPECT_EQ(updates, 3);
    // The value is written before the update callback, so the frame that kills the tween still
    // counts as the third write.
    EXPECT_EQ(v.writes, 3);
    EXPECT_EQ(calls.log, "K");

    Value other;
    TweenHandle g;
    g = other.To(1, 0.1f).OnComplete([&] {
        calls.log += "c";
        // Asking for completion from inside the completion callback must not run it again: one c,
        // then k.
        g.Kill(true);
    });
    g.OnKill(calls.Note("k"));
    Advance(0.5);
    EXPECT_EQ(calls.log, "Kck");
}

TEST_F(TweenTest, TweenMadeInACallbackStartsOnTheNextFrame) {
    Value second;
    TweenHandle made;
    v.To(1, 0.1f).OnComplete([&] { made = second.To(10, 1); });
    Advance(0.1);
    ASSERT_TRUE(made.IsActive());
    // A tween created while a frame is updating tweens is not advanced in that same frame.
    EXPECT_EQ(second.writes, 0);
    Frame();
    EXPECT_EQ(second.writes, 1);
    Advance(1);
    EXPECT_EQ(second.value, 10);
    EXPECT_FALSE(made.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    TweenHandle h = v.To(10, 1).SetDelay(0.2f);
    Advance(0.1);
    EXPECT_TRUE(h.IsPlaying());  // waiting in its delay counts as playing
    Advance(0.4);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    const float at = v.value;
    Advance(1);
    EXPECT_EQ(v.value, at);
    h.Play();
    Advance(0.1);
    // Paused about 0.3 s into the motion, near 3, it goes on from there; starting over would put
    // it near 1.
    EXPECT_GT(v.value, at);
}

// --- handles ----------------------------------------------------------------------------

TEST_F(TweenTest, DeadAndEmptyHandlesDoNothing) {
    TweenHandle empty;
    EXPECT_FALSE(empty.IsActive());
    empty.SetEase(Ease::InBack).SetLoops(3).OnComplete(calls.Note("x"));
    empty.Kill(true);
    empty.Restart();

    TweenHandle h = v.To(10, 0.1f);
    Advance(0.2);
    ASSERT_FALSE(h.IsActive());
    h.OnComplete(calls.Note("x")).SetLoops(-1);
    // Auto-kill has ended this tween for good, so neither Restart nor Play can revive it.
    h.Restart();
    h.Play();
    h.Kill(true);
    Advance(0.5);
    EXPECT_EQ(v.value, 10);
    EXPECT_EQ(calls.log, "");
    EXPECT_EQ(h.Elapsed(), 0);
    EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenTest, TweensGoAwayWithTheirWorld) {
    TweenHandle old;
    {
        // A tween made while this world exists is driven by its Advance and dropped when the scope
        // ends.
        World inner;
        old = v.To(10, 1);
        inner.Advance(0.5);
        EXPECT_NEAR(v.value, 5, 1e-3);
    }
    const int writes = v.writes;
    EXPECT_FALSE(old.IsActive());
    Value other;
    TweenHandle fresh = other.To(1, 1);
    // Ids are not handed out again, so the old handle cannot reach the new tween.
    EXPECT_NE(fresh.id(), old.id());
    Advance(1);
    EXPECT_EQ(v.writes, writes);
}

// --- targets ------------------------------------------------------------------------------

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
    GameObject* obj = Make("Target");
    TweenHandle h = v.To(10, 1, obj->id()).OnComplete(calls.Note("C")).OnKill(calls.Note("K"));
    Advance(0.5);
    world().Destroy(obj);
    Frame();  // destroyed at the end of this frame
    // Read after the frame, since the tween may still write during the frame in which its target
    // goes.
    const int writes = v.writes;
    Advance(1);
    EXPECT_EQ(v.writes, writes);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(calls.log, "");
}

TEST_F(TweenTest, TargetDestroyedEarlierInTheSameFrameIsNeverWritten) {
    GameObject* obj = Make("Target");
    // Runs first, destroys the target at once in the frame where the other tween still moves.
    tw::DelayedCall(
        0.5f, [&] { world().DestroyImmediate(obj); }, false);
    // Created after the delayed call and so updated after it, which lets the call remove the
    // target first within the frame.
    TweenHandle h = v.To(10, 1, obj->id()).OnComplete(calls.Note("C"));
    // Stops just short of the call at 0.5 s, so that the destruction falls inside the next
    // Advance.
    Advance(0.49);
    const int writes = v.writes;
    Advance(1);
    EXPECT_EQ(v.writes, writes);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(calls.log, "");
}

TEST_F(TweenTest, KillOfATweenWhoseTargetIsGoneRunsNoCallback) {
    GameObject* obj = Make("Target");
    TweenHandle h = v.To(10, 1, obj->id()).OnComplete(calls.Note("C")).OnKill(calls.Note("K"));
    Advance(0.2);
    world().DestroyImmediate(obj);
    // Completion is refused along with the callbacks: the value stays near 2 instead of jumping to
    // 10.
    h.Kill(true);
    EXPECT_EQ(calls.log, "");
    EXPECT_LT(v.value, 10);
}

TEST_F(TweenTest, KillAllByTargetLeavesOtherTargetsAlone) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    Value va1, va2, vb;
    va1.To(10, 1, a->id());
    va2.To(10, 1, a->id()).OnComplete(calls.Note("C"));
    vb.To(10, 1, b->id());
    Advance(0.5);
    EXPECT_TRUE(tw::IsTweening(a->id()));
    EXPECT_EQ(tw::Kill(a->id(), true), 2);
    EXPECT_EQ(va1.value, 10);
    EXPECT_EQ(va2.value, 10);
    EXPECT_EQ(calls.log, "C");
    EXPECT_FALSE(tw::IsTweening(a->id()));
    EXPECT_TRUE(tw::IsTweening(b->id()));
    Value unbound;
    // Its target is the default null id, so a lookup that matched null ids would find this tween.
    unbound.To(10, 1);
    EXPECT_EQ(tw::Kill(ObjectId{}), 0);  // a null id is nobody's target
    EXPECT_FALSE(tw::IsTweening(ObjectId{}));
    EXPECT_EQ(tw::Kill(b->id()), 1);
    EXPECT_NEAR(vb.value, 5, 1e-2);
    // Only the unbound tween is left by now, which also shows that KillAll reaches tweens without
    // a target.
    EXPECT_EQ(tw::KillAll(), 1);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, CompleteByTargetFinishesItsTweens) {
    GameObject* a = Make("A");
    v.To(10, 1, a->id()).OnComplete(calls.Note("C"));
    Advance(0.3);
    EXPECT_EQ(tw::Complete(a->id()), 1);
    EXPECT_EQ(v.value, 10);
    EXPECT_EQ(calls.log, "C");
    EXPECT_FALSE(tw::IsTweening(a->id()));
}

// --- virtual tweens ----------------------------------------------------------------------

TEST_F(TweenTest, FloatHandsEachValueToItsCallback) {
    std::vector<float> seen;
    tw::Float(2, 4, 0.5f, [&](float x) { seen.push_back(x); }).SetEase(Ease::Linear);
    Advance(0.6);
    ASSERT_FALSE(seen.empty());
    // The start value 2 is not reported; the first call already carries a moved value.
    EXPECT_GT(seen.front(), 2);
    EXPECT_EQ(seen.back(), 4);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenTest, DelayedCallRunsOnceOnRealTimeUnlessCancelled) {
    int runs = 0;
    tw::DelayedCall(0.5f, [&] { ++runs; });
    // Adds 100 rather than 1, so a failed cancellation cannot be mistaken for a second run of the
    // other call.
    TweenHandle cancelled = tw::DelayedCall(0.5f, [&] { runs += 100; });
    // With game time stopped, only a call on real time can still fire.
    Time::SetTimeScale(0);
    Advance(0.25);
    cancelled.Kill();
    Advance(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
