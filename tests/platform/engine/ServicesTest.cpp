/*
 * Checks the services around the frame loop: actions handed to the main thread, the frame clock,
 * random numbers, resource loading, calendar dates and frame hooks. Tests that need a world use
 * the fixture and move it on with Frame or Step; the clock, random and date tests stand alone.
 * Time is replaced where it matters, by a lambda that reads a local variable or by a scoped fake
 * clock. Resources are served either from memory or from a temporary content folder.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/engine/DateTime.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class ServicesTest : public WorldFixture {};

TEST_F(ServicesTest, DispatcherRunsWorkerActionsOnTheNextFrame) {
    std::atomic<int> ran{0};
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            MainThreadDispatcher::Post([&] { ++ran; });
    });
    // Joining first means all 100 actions are queued before the frame starts, and a count still at
    // zero proves that none ran on the worker thread.
    worker.join();
    EXPECT_EQ(ran.load(), 0);
    Frame();
    EXPECT_EQ(ran.load(), 100);
}

// An action added during the drain has to wait for the next one. If the drain went on until the
// queue was empty, an action that queues itself again would never let the frame end.
TEST_F(ServicesTest, ActionQueuedWhileDrainingRunsNextFrame) {
    int inner = 0;
    world().dispatcher().Enqueue([&] { world().dispatcher().Enqueue([&] { ++inner; }); });
    Frame();
    EXPECT_EQ(inner, 0);
    Frame();
    EXPECT_EQ(inner, 1);
}

TEST(FrameClockTest, FirstFrameAfterResumeIsNominalAndFramesAreClamped) {
    double now = 100;
    // The clock takes its time source, the nominal frame length and the longest frame it may
    // report. The source reads now by reference, so changing the variable moves the time.
    FrameClock clock([&] { return now; }, 1.0f / 60, 0.25f);
    // There is no earlier reading to subtract, so the nominal length is returned instead.
    EXPECT_FLOAT_EQ(clock.NextDelta(), 1.0f / 60);
    now += 0.02;
    EXPECT_NEAR(clock.NextDelta(), 0.02, 1e-6);
    now += 5;  // a stall
    EXPECT_FLOAT_EQ(clock.NextDelta(), 0.25f);
    // Makes the next frame count as a first one. Without it the hour away would come out as the
    // 0.25 s maximum, not as 1/60 s.
    clock.Resumed();
    now += 3600;  // minimised for an hour
    EXPECT_FLOAT_EQ(clock.NextDelta(), 1.0f / 60);
}

TEST_F(ServicesTest, WorldClampsAHugeFrame) {
    world().Step(100);
    EXPECT_LE(Time::deltaTime(), world().time().maximumDeltaTime);
}

// Integer ranges leave out their upper bound, so Range(-3, 4) gives -3 to 3, while float ranges
// may return it. An empty integer range such as (5, 5) gives the bound itself.
TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
    Random::InitState(7);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i)
        a.push_back(Random::Range(0, 10));
    Random::InitState(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 10), a[i]);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        const float f = Random::Range(0.5f, 0.75f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 0.75f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(ServicesTest, ResourcesFromMemoryAndMissingOnes) {
    Resources::Put("Data/test", "hello");
    EXPECT_EQ(Resources::LoadText("Data/test").value_or(""), "hello");
    // A missing resource is an empty optional and a warning that names the path, not an exception.
    EXPECT_FALSE(Resources::LoadText("Data/absent").has_value());
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "Data/absent"));
}

TEST_F(ServicesTest, ResourceFilesAboveTheSizeLimitAreRefused) {
    testing_support::TempFolder root("tessaly-res");
    std::filesystem::create_directories(root.Path() / "Data");
    const std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(root.Path());
    // Sparse files: the size is what counts, not what is on the disk.
    std::filesystem::resize_file(root.Write("Data/fits.bytes", "x"), Resources::kMaxFileBytes);
    // One byte over the limit. The file before it has exactly kMaxFileBytes and must still load,
    // so the limit itself is allowed.
    std::filesystem::resize_file(root.Write("Data/huge.bytes", "x"), Resources::kMaxFileBytes + 1);
    // Resources are asked for without their extension: Data/fits finds fits.bytes.
    const auto fits = Resources::LoadBytes("Data/fits");
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->size(), Resources::kMaxFileBytes);
    EXPECT_FALSE(Resources::LoadBytes("Data/huge"));
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "above the limit of 32 MB; not read"));
    Resources::SetRoot(previous);
}

TEST_F(ServicesTest, ResourcePathsCannotLeaveTheContentFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Refused are paths that climb out with "..", absolute paths, the empty path and backslashes.
    // In bg/../../x the first ".." only cancels bg; the second leaves the folder.
    const Case cases[] = {
        {"Data/usl", true}, {"../etc/passwd", false}, {"/etc/passwd", false}, {"bg/../../x", false},
        {"", false},        {"a\\b", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
    EXPECT_FALSE(Resources::LoadBytes("../secret"));
}

TEST(DateTimeTest, CivilDatesAndTicks) {
    struct Case {
        int y, m, d;
        DayOfWeek dow;
    };
    // The dates cover the first day of the calendar, a leap day and the last day of 2000, which is
    // a leap year because 400 divides it. The time of day is not midnight, so the date must be
    // split off correctly from the hours.
    const Case cases[] = {{1, 1, 1, DayOfWeek::Monday},
                          {2024, 1, 5, DayOfWeek::Friday},
                          {2024, 2, 29, DayOfWeek::Thursday},
                          {2000, 12, 31, DayOfWeek::Sunday},
                          {2026, 12, 27, DayOfWeek::Sunday}};
    for (const auto& c : cases) {
        const DateTime t = DateTime::Make(c.y, c.m, c.d, 15, 7, 9);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 15);
        EXPECT_EQ(t.Minute(), 7);
        EXPECT_EQ(t.Second(), 9);
        EXPECT_EQ(t.DayOfWeekValue(), c.dow) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(DateTime::Make(1, 1, 1).Ticks(), 0);
    // 1970-01-01 is 621355968000000000 ticks after the epoch.
    EXPECT_EQ(DateTime::Make(1970, 1, 1).Ticks(), 621355968000000000LL);
    DateTime out;
    // 2023 has no 29 February, so TryMake reports failure. In 2024 the day exists, and one second
    // after 23:59:59 is 1 March.
    EXPECT_FALSE(DateTime::TryMake(2023, 2, 29, 0, 0, 0, &out));
    EXPECT_TRUE(DateTime::TryMake(2024, 2, 29, 23, 59, 59, &out));
    EXPECT_EQ(out.AddSeconds(1).Day(), 1);
}

TEST(DateTimeTest, FakeClockReplacesNow) {
    {
        // The fake stands in for the clock while it is in scope; leaving the block brings real
        // time back, which the last check relies on.
        FakeClock clock(DateTime::Make(2024, 1, 5, 15, 7, 9));
        EXPECT_EQ(Clock::Now().Year(), 2024);
        clock.Advance(86400);
        EXPECT_EQ(Clock::Now().Day(), 6);
    }
    EXPECT_GE(Clock::Now().Year(), 2025);
}

}  // namespace

namespace {
// Lower numbers run first: a comes before b and c although it was added after them. b and c share
// the default order, so they keep the order in which they were added. The id returned by AddHook
// is what removes a hook again.
TEST_F(ServicesTest, HooksRunByOrderThenByAddition) {
    std::string trace;
    world().AddHook(FramePhase::Input, [&] { trace += "b"; });
    world().AddHook(FramePhase::Input, [&] { trace += "c"; });
    world().AddHook(
        FramePhase::Input, [&] { trace += "a"; }, -5);
    const uint64_t late = world().AddHook(
        FramePhase::Input, [&] { trace += "z"; }, 9);
    Frame();
    EXPECT_EQ(trace, "abcz");
    world().RemoveHook(late);
    trace.clear();
    Frame();
    EXPECT_EQ(trace, "abc");
}
}  // namespace
