/*
 * Checks the named timers of components: single and repeating calls, cancelling, rescheduling from
 * inside a callback, and what happens to timers when their owner is destroyed or deactivated.
 * Callbacks count their runs or note the time, and the tests move the world with Advance for many
 * ordinary frames or Step for one long frame. Timers follow scaled time. The last test covers
 * destruction after a delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

struct Host : Component {};

class TimerTest : public WorldFixture {
  protected:
    Host* NewHost() { return Make("host")->AddComponent<Host>(); }
};

TEST_F(TimerTest, InvokeRunsOnceAfterItsDelay) {
    Host* h = NewHost();
    int runs = 0;
    h->Invoke("Go", 0.5f, [&] { ++runs; });
    EXPECT_TRUE(h->IsInvoking("Go"));
    Advance(0.4);
    EXPECT_EQ(runs, 0);
    Advance(0.2);
    EXPECT_EQ(runs, 1);
    Advance(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(h->IsInvoking("Go"));
}

TEST_F(TimerTest, RepeatingCatchesUpWhenOneFrameSpansManyPeriods) {
    Host* h = NewHost();
    int runs = 0;
    h->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++runs; });
    // The world limits the length of a frame, so the maximum is raised; otherwise the step would
    // be cut short and hold fewer periods.
    world().time().maximumDeltaTime = 10;
    world().Step(1.05f);
    // Due times 0.1, 0.2 and so on up to 1.0 lie within 1.05 s, which makes ten runs; the eleventh
    // is due at 1.1.
    EXPECT_EQ(runs, 10);
}

TEST_F(TimerTest, CallbackThatCancelsItselfRunsOnceEvenInALongFrame) {
    Host* h = NewHost();
    int runs = 0;
    h->InvokeRepeating("Tick", 0.1f, 0.1f, [&] {
        ++runs;
        // The 2 s frame spans about twenty periods, so the catch-up has to notice after each call
        // that the timer is gone.
        h->CancelInvoke("Tick");
    });
    world().time().maximumDeltaTime = 10;
    world().Step(2.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(h->IsInvoking("Tick"));
    world().Step(2.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ReschedulingFromInsideACallbackIsNeitherLostNorDoubled) {
    Host* h = NewHost();
    std::vector<double> at;
    // The function refers to itself by reference, so the variable must outlive the timers that
    // call it. Three entries end the chain.
    std::function<void()> again = [&] {
        at.push_back(world().time().time);
        if (at.size() < 3) h->Invoke("Again", 0.5f, again);
    };
    h->Invoke("Again", 0.5f, again);
    Advance(3);
    ASSERT_EQ(at.size(), 3u);
    // A timer fires in the first frame that reaches its due time, so the gap may be off by up to
    // one frame.
    EXPECT_NEAR(at[1] - at[0], 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(TimerTest, RepeatingCallbackThatRestartsItselfKeepsOneSchedule) {
    Host* h = NewHost();
    int runs = 0;
    std::function<void()> tick = [&] {
        ++runs;
        if (runs == 1) {
            h->CancelInvoke("Tick");
            // The new schedule starts from the first run, so the next call is due about 1 s later.
            // Were the old one still alive, it would have fired at 0.25, 0.5 and 0.75 s, before
            // the check at 0.95 s.
            h->InvokeRepeating("Tick", 1.0f, 1.0f, tick);
        }
    };
    h->InvokeRepeating("Tick", 0.0f, 0.25f, tick);
    Advance(0.05);
    EXPECT_EQ(runs, 1);
    Advance(0.9);
    EXPECT_EQ(runs, 1);  // the old 0.25 s schedule is gone
    Advance(0.2);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimerTest, TimersEndWithTheirComponentAndAreNotInheritedThroughAReusedSlot) {
    GameObject* o = Make("a");
    Host* h = o->AddComponent<Host>();
    int runs = 0;
    h->Invoke("Late", 0.5f, [&] { ++runs; });
    const uint32_t slot = o->id().index;
    world().Destroy(o);
    Frame();
    GameObject* fresh = Make("b");
    // The test means something only if the new object really takes over the old slot, so it stops
    // here if it does not.
    ASSERT_EQ(fresh->id().index, slot);
    Host* h2 = fresh->AddComponent<Host>();
    EXPECT_FALSE(h2->IsInvoking("Late"));
    Advance(1);
    EXPECT_EQ(runs, 0);
}

// Timers differ from coroutines here: deactivating the object stops its routines but leaves its
// timers running.
TEST_F(TimerTest, TimersKeepRunningWhileComponentIsDisabledOrInactive) {
    GameObject* o = Make("a");
    Host* h = o->AddComponent<Host>();
    int runs = 0;
    h->Invoke("Go", 0.1f, [&] { ++runs; });
    o->SetActive(false);
    Advance(0.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ScaledTimeStopsTimersUnscaledTimeGoesOn) {
    Host* h = NewHost();
    int runs = 0;
    h->Invoke("Go", 0.1f, [&] { ++runs; });
    Time::SetTimeScale(0);
    Advance(1);
    EXPECT_EQ(runs, 0);
    // Unscaled time kept counting while the timer stood still; the tolerance allows for whole
    // frames.
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 0.02);
    Time::SetTimeScale(1);
    Advance(0.2);
    EXPECT_EQ(runs, 1);
}

// C is due first at 0.1 s. A and B are both due at 0.2 s and run in the order in which they were
// scheduled. CancelInvoke without a name drops every timer of the component, so D does not run.
TEST_F(TimerTest, CancelAllAndOrderOfEqualDueTimes) {
    Host* h = NewHost();
    std::string order;
    h->Invoke("A", 0.2f, [&] { order += "A"; });
    h->Invoke("B", 0.2f, [&] { order += "B"; });
    h->Invoke("C", 0.1f, [&] { order += "C"; });
    Advance(0.3);
    EXPECT_EQ(order, "CAB");
    h->Invoke("D", 0.1f, [&] { order += "D"; });
    h->CancelInvoke();
    EXPECT_FALSE(h->IsInvoking());
    Advance(0.3);
    EXPECT_EQ(order, "CAB");
}

TEST_F(TimerTest, DelayedDestroy) {
    GameObject* o = Make("a");
    // Taken before the destruction, since the pointer cannot be used to ask about an object that
    // is gone.
    const ObjectId id = o->id();
    world().Destroy(o, 0.5f);
    Advance(0.4);
    EXPECT_TRUE(world().IsAlive(id));
    Advance(0.2);
    EXPECT_FALSE(world().IsAlive(id));
}

}  // namespace
