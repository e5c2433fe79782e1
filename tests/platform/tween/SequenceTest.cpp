/*
 * Plays sequences of tweens through a simulated world and checks what has been written, and which
 * callbacks have fired, at chosen times. A sequence is built first, by appending, joining or
 * inserting tweens, intervals and callbacks on one timeline; advancing the world then moves that
 * timeline. The tests go on to loops, easing of the whole timeline, killing, restarting and the
 * loss of a target. They also fix who is in charge: once nested, a tween obeys its sequence and no
 * longer its own handle. Write counts show that a step has not been touched, which a value alone
 * could not prove.
 */
#include <gtest/gtest.h>

#include <string>

#include "TweenTestSupport.h"
#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/WorldFixture.h"
#include "support/CaseNames.h"

using namespace engine;
using testing_support::WorldFixture;
using tween_test::Calls;
using tween_test::Value;

namespace {

class SequenceTest : public WorldFixture {
  protected:
    Value a, b, c;
    Calls calls;
};

// --- timeline ---------------------------------------------------------------------

TEST_F(SequenceTest, AppendPlaysStepsOneAfterAnother) {
    SequenceHandle s = tw::Sequence().Append(a.To(10, 1)).Append(b.To(10, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Advance(0.5);
    EXPECT_NEAR(a.value, 5, 1e-2);
    EXPECT_EQ(b.writes, 0);  // not reached yet
    Advance(1);
    EXPECT_EQ(a.value, 10);
    EXPECT_NEAR(b.value, 5, 1e-2);
}

TEST_F(SequenceTest, JoinRunsAlongsideTheLastStepAndTheNextAppendWaitsForTheLongest) {
    // The joined tween starts with the first one and ends at 0.5, but the next step still waits
    // until 1. After 1.5 seconds in all it is therefore half done, at 5.
    tw::Sequence().Append(a.To(10, 1)).Join(b.To(10, 0.5f)).Append(c.To(10, 1));
    Advance(0.25);
    EXPECT_NEAR(a.value, 2.5f, 1e-2);
    EXPECT_NEAR(b.value, 5, 1e-2);
    Advance(0.5);
    EXPECT_EQ(b.value, 10);
    EXPECT_EQ(c.writes, 0);
    Advance(0.75);
    EXPECT_NEAR(c.value, 5, 1e-2);
}

TEST_F(SequenceTest, InsertAndPrependIntervalPlaceTweensInTime) {
    // The inserted tween runs from 0.5 to 1.5. The interval put in front then shifts everything by
    // 0.5, so the whole lasts 2. At time 1.25 the first tween has run 0.75 and the second, which
    // began at 1, has run 0.25.
    SequenceHandle s = tw::Sequence().Append(a.To(10, 1)).Insert(0.5f, b.To(10, 1));
    s.PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Advance(0.5);
    EXPECT_EQ(a.writes, 1);  // reached exactly at its start
    EXPECT_NEAR(a.value, 0, 1e-2);
    Advance(0.75);
    EXPECT_NEAR(a.value, 7.5f, 1e-2);
    EXPECT_NEAR(b.value, 2.5f, 1e-2);
}

TEST_F(SequenceTest, KeyFramesOnOneValueEachStartWhereThePreviousEnded) {
    GameObject* obj = world().CreateUIObject("Box");
    Transform* t = obj->transform();
    // Both tweens are made while the box is still at its first position. The second must read its
    // start when the timeline reaches it, not when it is made; otherwise x would be partway again
    // at 1.5 seconds instead of resting at 100.
    tw::Sequence()
        .Append(tw::DOAnchorPos(t, {100, 0}, 1).SetEase(Ease::Linear))
        .Append(tw::DOAnchorPos(t, {100, 100}, 1).SetEase(Ease::Linear));
    Advance(1.5);
    EXPECT_NEAR(t->anchoredPosition().x, 100, 1e-2);
    EXPECT_NEAR(t->anchoredPosition().y, 50, 0.5);
}

TEST_F(SequenceTest, CallbacksFireOnceInTimeOrderWhenOneFrameSpansThem) {
    int completes = 0;
    // The times are a at 0, x at 0.05, b at 0.1 and c at 0.2. The x is added last but fires
    // second, so time decides and not the order of the calls.
    tw::Sequence()
        .AppendCallback(calls.Note("a"))
        .AppendInterval(0.1f)
        .AppendCallback(calls.Note("b"))
        .Append(a.To(10, 0.1f))
        .AppendCallback(calls.Note("c"))
        .InsertCallback(0.05f, calls.Note("x"))
        .OnComplete([&] { ++completes; });
    // One single step of 0.3 covers the whole timeline, so nothing may be skipped or fired twice.
    world().Step(0.3f);
    EXPECT_EQ(calls.log, "axbc");
    EXPECT_EQ(a.value, 10);
    EXPECT_EQ(completes, 1);
    Advance(1);
    EXPECT_EQ(calls.log, "axbc");
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
    int completes = 0;
    SequenceHandle s = tw::Sequence().OnComplete([&] { ++completes; });
    Frame();
    // The second frame shows that completion does not repeat.
    Frame();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
}

// --- loops --------------------------------------------------------------------------

struct SequenceLoopCase {
    LoopType type;
    // Seconds since the start. One loop lasts 2, so 2.5 is a quarter into the second loop and 4.5
    // lies beyond the end.
    double at;
    float expected;
};

class SequenceLoops : public WorldFixture,
                      public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, TwoKeyFramesLoopByType) {
    const SequenceLoopCase p = GetParam();
    Value v;
    // 0 -> 10 -> 20 over two seconds, two loops.
    tw::Sequence().Append(v.To(10, 1)).Append(v.To(20, 1)).SetLoops(2, p.type);
    Advance(p.at);
    EXPECT_NEAR(v.value, p.expected, 2e-2);
}

// At 2.5, Restart is halfway through 0..10 again and gives 5, while Yoyo is running back from 20
// and gives 15. After the end the value stays where the last loop left it: 20, 0 or 30.
INSTANTIATE_TEST_SUITE_P(
    Loops, SequenceLoops,
    ::testing::Values(SequenceLoopCase{LoopType::Restart, 2.5, 5},
                      SequenceLoopCase{LoopType::Yoyo, 2.5, 15},
                      // each key frame moves on by its own change: 10..20, 20..30
                      SequenceLoopCase{LoopType::Incremental, 2.5, 15},
                      SequenceLoopCase{LoopType::Restart, 4.5, 20},
                      SequenceLoopCase{LoopType::Yoyo, 4.5, 0},
                      SequenceLoopCase{LoopType::Incremental, 4.5, 30}),
    [](const ::testing::TestParamInfo<SequenceLoopCase>& testInfo) {
        const SequenceLoopCase& c = testInfo.param;
        return std::string(LoopTypeName(c.type)) + "_at_" + testing_support::NumberName(c.at);
    });

TEST_F(SequenceTest, TimelineCallbacksFireOncePerLoop) {
    int starts = 0, ends = 0, steps = 0;
    // The callbacks sit at the very start and very end of the timeline. The end of one loop is the
    // same moment as the start of the next, and both must fire there exactly once. Three loops of
    // 0.5 are over well before the 2 seconds are up.
    tw::Sequence()
        .AppendCallback([&] { ++starts; })
        .Append(a.To(10, 0.5f))
        .AppendCallback([&] { ++ends; })
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    Advance(2);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(steps, 3);
}

TEST_F(SequenceTest, YoyoPassesAMidwayCallbackInBothDirections) {
    // The callback is passed at 0.5 going forward and at 1.5 coming back.
    tw::Sequence()
        .Append(a.To(10, 1))
        .InsertCallback(0.5f, calls.Note("m"))
        .SetLoops(2, LoopType::Yoyo);
    Advance(3);
    EXPECT_EQ(calls.log, "mm");
    EXPECT_EQ(a.value, 0);
}

TEST_F(SequenceTest, EndlessSequenceWithIntervalKeepsLooping) {
    // The trailing interval belongs to the loop, which makes it 1 second long. Time 5.25 is then
    // 0.25 into the sixth pass, half of the tween.
    SequenceHandle s = tw::Sequence().Append(a.To(10, 0.5f)).AppendInterval(0.5f).SetLoops(-1);
    Advance(5.25);
    EXPECT_TRUE(s.IsActive());
    EXPECT_NEAR(a.value, 5, 1e-2);
}

TEST_F(SequenceTest, NestedLoopsTakeTheirWholeLengthInTheTimeline) {
    // Two loops of 0.5 take up a full second of the timeline, so the next step starts at 1 and not
    // at 0.5.
    SequenceHandle s =
        tw::Sequence().Append(a.To(10, 0.5f).SetLoops(2, LoopType::Yoyo)).Append(b.To(10, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Advance(0.75);
    EXPECT_NEAR(a.value, 5, 1e-2);  // on its way back
    EXPECT_EQ(b.writes, 0);
    Advance(0.75);
    EXPECT_EQ(a.value, 0);
    EXPECT_NEAR(b.value, 5, 1e-2);
}

TEST_F(SequenceTest, EaseOfTheSequenceShapesItsWholeTimeline) {
    // The ease bends the progress of the timeline as a whole, so steps are reached later or
    // earlier than their placed times. Halfway through, 0.5 squared is 0.25 of 2 seconds.
    tw::Sequence().Append(a.To(10, 1)).Append(b.To(10, 1)).SetEase(Ease::InQuad);
    Advance(1);
    EXPECT_NEAR(a.value, 5, 1e-2);  // eased time 0.5 of 2
    EXPECT_EQ(b.writes, 0);
    Advance(0.5);
    EXPECT_NEAR(b.value, 1.25f, 1e-2);  // 0.75 eased is 0.5625: time 1.125 of 2
}

// --- kill ---------------------------------------------------------------------------

TEST_F(SequenceTest, KillWithCompletionFinishesNestedTweensThenCompletesThenKills) {
    std::string order;
    SequenceHandle s = tw::Sequence()
                           .Append(a.To(10, 1).OnComplete([&] { order += "a"; }))
                           .Append(b.To(10, 1).OnComplete([&] { order += "b"; }))
                           .AppendCallback([&] { order += "timeline"; })
                           .OnComplete([&] { order += "S"; })
                           .OnKill([&] { order += "K"; });
    Advance(0.5);
    // Even the second tween, which has not begun, is taken to its end value and completes. Nested
    // tweens finish in timeline order, before the sequence reports its own completion and then its
    // kill.
    s.Kill(true);
    EXPECT_EQ(a.value, 10);
    EXPECT_EQ(b.value, 10);
    EXPECT_EQ(order, "abSK");  // callbacks placed on the timeline are skipped
}

TEST_F(SequenceTest, KillWithoutCompletionStopsEveryNestedTween) {
    TweenHandle inner = a.To(10, 1).OnComplete(calls.Note("a"));
    SequenceHandle s = tw::Sequence().Append(inner).Append(b.To(10, 1)).OnKill(calls.Note("K"));
    Advance(0.5);
    EXPECT_TRUE(inner.IsActive());
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    // Comparing the total number of writes catches a late write even if it would leave the values
    // unchanged.
    const int writes = a.writes + b.writes;
    Advance(2);
    EXPECT_EQ(a.writes + b.writes, writes);
    EXPECT_EQ(calls.log, "K");
}

TEST_F(SequenceTest, NestedTweenIsControlledOnlyThroughItsSequence) {
    TweenHandle inner = a.To(10, 1);
    tw::Sequence().Append(inner);
    // Each of these three calls is refused with a warning and changes nothing: the tween still
    // ends at 10 after its one second.
    inner.Kill();
    inner.Pause();
    inner.SetLoops(5);
    Advance(1.1);
    EXPECT_EQ(a.value, 10);
    EXPECT_GE(log_->Count(LogLevel::Warning), 3u);
}

TEST_F(SequenceTest, OnlyNewFreeTweensCanBeNested) {
    TweenHandle started = a.To(10, 1);
    // One frame is enough to count as started, and a started tween can no longer be nested.
    Frame();
    TweenHandle twice = b.To(10, 1);
    // Of these appends just the first one of `twice` is accepted. The started tween, the repeat
    // and the sequence itself are refused and add no time, so the duration stays 1. The other
    // sequence gets nothing and stays at 0.
    SequenceHandle s = tw::Sequence().Append(started).Append(twice).Append(twice);
    s.Append(s);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    SequenceHandle other = tw::Sequence().Append(twice);
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "nested"));
    Advance(1.1);
    EXPECT_EQ(a.value, 10);  // the refused tween plays on by itself
    EXPECT_EQ(b.value, 10);
}

TEST_F(SequenceTest, NestedTargetDestroyedDropsTheWholeSequenceQuietly) {
    GameObject* obj = Make("Coin");
    SequenceHandle s = tw::Sequence()
                           .Append(a.To(10, 1, obj->id()))
                           .Append(b.To(10, 1))
                           .OnComplete(calls.Note("C"))
                           .OnKill(calls.Note("K"));
    Advance(0.5);
    world().Destroy(obj);
    Advance(2);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(b.writes, 0);
    EXPECT_EQ(calls.log, "");
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsTheRestOfTheFrame) {
    // Declared before it is assigned, because the callback captures it by reference and has to
    // find the finished handle when it runs.
    SequenceHandle s;
    s = tw::Sequence()
            .AppendCallback(calls.Note("1"))
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback(calls.Note("3"))
            .Append(a.To(10, 1))
            .OnKill(calls.Note("K"));
    Advance(1);
    EXPECT_EQ(calls.log, "1K");
    EXPECT_EQ(a.writes, 0);
}

TEST_F(SequenceTest, NestedUpdateCallbackRunsEachFrameOfItsTween) {
    int updates = 0;
    tw::Sequence().Append(a.To(1, 0.5f)).Append(b.To(1, 0.5f).OnUpdate([&] { ++updates; }));
    Advance(0.5);
    // A single update is allowed here because the second tween may be reached exactly at its
    // start.
    EXPECT_LE(updates, 1);
    Advance(0.5);
    // Half a second is about 30 frames; the margin of one either way absorbs rounding at the two
    // ends.
    EXPECT_GE(updates, 29);
    EXPECT_LE(updates, 31);
}

TEST_F(SequenceTest, RestartRewindsNestedValuesToTheirStarts) {
    // Without SetAutoKill(false) the sequence would be gone on completion and there would be
    // nothing to restart. Both tweens drive the same value, so the rewind has to finish on the
    // start of the first, 0, and not on the second's 10.
    SequenceHandle s = tw::Sequence().Append(a.To(10, 1)).Append(a.To(20, 1)).SetAutoKill(false);
    Advance(2.1);
    EXPECT_EQ(a.value, 20);
    s.Restart();
    // Checked before any frame runs: the rewind writes at once.
    EXPECT_EQ(a.value, 0);
    Advance(0.5);
    EXPECT_NEAR(a.value, 5, 1e-2);
}

TEST_F(SequenceTest, DelayOfTheSequenceAndOfNestedTweensAddUp) {
    // The two delays follow each other, so movement begins at 1 second and is half done at 1.5.
    tw::Sequence().Append(a.To(10, 1).SetDelay(0.5f)).SetDelay(0.5f);
    Advance(1);
    EXPECT_LE(a.writes, 1);
    EXPECT_NEAR(a.value, 0, 1e-2);
    Advance(0.5);
    EXPECT_NEAR(a.value, 5, 1e-2);
}

}  // namespace
