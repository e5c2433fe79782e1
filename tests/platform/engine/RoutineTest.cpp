/*
 * Drives coroutines of a component through a real world and checks when they start, wait, end and
 * are freed. The routines of Host append letters to its trace, so the order of resumption can be
 * read back as a string, while a global counter tells how many started coroutine bodies still hold
 * their frame. Each test starts routines on a fresh Host, moves time with Frame or Advance, then
 * compares trace, counter or the world's routine count. The fixture's TearDown repeats the counter
 * check after the world is gone, so a test may end with routines still suspended.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/World.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

// Counts live coroutine frames: a local of this type dies with its frame.
int g_liveFrames = 0;
// The count rises only when the body reaches the declaration, so a coroutine whose body never
// began is not counted. A copy would lower the count without having raised it, so the token must
// be built in place.
struct FrameToken {
    FrameToken() { ++g_liveFrames; }
    ~FrameToken() { --g_liveFrames; }
};

struct Host : Component {
    std::string trace;
    bool flag = false;

    Routine Steps() {
        FrameToken token;
        trace += "a";
        co_await NextFrame();
        trace += "b";
        co_await WaitForSeconds(0.5f);
        trace += "c";
        // The lambda and the coroutine both reach flag through the raw this pointer, so the frame
        // must not be resumed once its Host is gone.
        co_await WaitUntil([this] { return flag; });
        trace += "d";
    }
    Routine Child() {
        FrameToken token;
        trace += "[";
        co_await WaitForSeconds(0.2f);
        trace += "]";
    }
    // Holds no token of its own: while it waits, g_liveFrames counts only the frame of Child.
    Routine Parent() {
        trace += "p";
        co_await Child();
        trace += "q";
    }
    Routine Forever() {
        FrameToken token;
        for (;;) {
            trace += ".";
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        FrameToken token;
        trace += "x";
        co_await NextFrame();
        // The call comes from inside a running body, so the frame cannot be freed under it here.
        // Execution goes on to the next co_await, and the routine must not be resumed from there.
        StopAllCoroutines();
        co_await NextFrame();
        trace += "never";
    }
    Routine Throws() {
        // The wait moves the throw out of StartCoroutine and into a later frame, where the world
        // does the resuming.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.3f);
        trace += "r";
    }
};

class RoutineTest : public WorldFixture {
  protected:
    void TearDown() override {
        // Must come first: the tests leave Forever suspended, and only the end of the world frees
        // those frames.
        WorldFixture::TearDown();
        EXPECT_EQ(g_liveFrames, 0) << "a coroutine frame outlived its world";
    }
    Host* NewHost() { return Make("host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenFollowsEachWait) {
    Host* h = NewHost();
    h->StartCoroutine(h->Steps());
    EXPECT_EQ(h->trace, "a");
    Frame();
    EXPECT_EQ(h->trace, "ab");
    // 0.45 s falls short of the 0.5 s wait; the next 0.1 s brings the total to 0.55 s and lets it
    // end.
    Advance(0.45);
    EXPECT_EQ(h->trace, "ab");
    Advance(0.1);
    EXPECT_EQ(h->trace, "abc");
    Advance(1);
    EXPECT_EQ(h->trace, "abc");
    h->flag = true;
    Frame();
    EXPECT_EQ(h->trace, "abcd");
    EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeParentGoesOn) {
    Host* h = NewHost();
    h->StartCoroutine(h->Parent());
    EXPECT_EQ(h->trace, "p[");
    Advance(0.25);
    EXPECT_EQ(h->trace, "p[]q");
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    Host* h = NewHost();
    h->StartCoroutine(h->Forever());
    Frame();
    const std::string before = h->trace;
    h->gameObject()->SetActive(false);
    // Read with no Frame in between, so deactivation has to free the frame within the SetActive
    // call itself.
    EXPECT_EQ(g_liveFrames, 0);
    h->gameObject()->SetActive(true);
    Advance(0.2);
    EXPECT_EQ(h->trace, before);
}

TEST_F(RoutineTest, DestroyedTargetIsNeverResumed) {
    Host* h = NewHost();
    h->StartCoroutine(h->Forever());
    world().Destroy(h->gameObject());
    Frame();
    EXPECT_EQ(g_liveFrames, 0);
    EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsRoutinesGoing) {
    Host* h = NewHost();
    h->StartCoroutine(h->Forever());
    h->SetEnabled(false);
    const size_t before = h->trace.size();
    Advance(0.1);
    EXPECT_GT(h->trace.size(), before);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsSafely) {
    Host* h = NewHost();
    h->StartCoroutine(h->StopsItself());
    Advance(0.2);
    EXPECT_EQ(h->trace, "x");
    EXPECT_EQ(g_liveFrames, 0);
}

TEST_F(RoutineTest, StopCoroutineById) {
    Host* h = NewHost();
    const RoutineId id = h->StartCoroutine(h->Forever());
    // Zero is the id that StartCoroutine returns when it refuses, so a real routine must have
    // another.
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(world().routines().IsRunning(id));
    h->StopCoroutine(id);
    EXPECT_FALSE(world().routines().IsRunning(id));
    EXPECT_EQ(g_liveFrames, 0);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    Host* h = NewHost();
    h->StartCoroutine(h->Throws());
    h->StartCoroutine(h->Forever());
    Advance(0.1);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(world().routines().Count(), 1u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    Host* h = NewHost();
    h->gameObject()->SetActive(false);
    EXPECT_EQ(h->StartCoroutine(h->Forever()), 0u);
    EXPECT_EQ(g_liveFrames, 0);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    Host* h = NewHost();
    h->StartCoroutine(h->Realtime());
    Time::SetTimeScale(0);
    Advance(0.35);
    EXPECT_EQ(h->trace, "r");
}

// The second half of this check is in TearDown, which expects both suspended frames to be gone.
TEST_F(RoutineTest, WorldTeardownFreesSuspendedRoutines) {
    Host* h = NewHost();
    h->StartCoroutine(h->Forever());
    h->StartCoroutine(h->Steps());
    EXPECT_EQ(g_liveFrames, 2);
}

}  // namespace
