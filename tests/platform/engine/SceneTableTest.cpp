// A program's scene table: index 0, names only within the table, loads
// deferred to the end of the frame, background loads, and the fixed steps
// of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/WorldFixture.h"

namespace {

// Gives tests a table whose scenes only note that they were built, so built lists the loads in the
// order in which they took place.
class SceneTableTest : public testing_support::WorldFixture {
  protected:
    void UseTable(std::vector<std::string> names) {
        engine::SceneTable table;
        for (const std::string& n : names) {
            // The name is captured by value because n refers to a local list that is gone when the
            // scene is built later. The fixture is captured by pointer, as the builder writes to
            // its built member.
            table.Add(n, [this, n](engine::World& w) {
                built.push_back(n);
                w.CreateGameObject("Root of " + n);
            });
        }
        world().UseSceneTable(std::move(table));
    }
    std::vector<std::string> built;
};

// A scene registered beforehand must not survive the new table. If it did, the count would be 4
// and index 0 might not be Title. Loading index 2 straight after index 0 also shows that Level1 is
// not built on the way.
TEST_F(SceneTableTest, IndexZeroIsTheFirstSceneOfTheTable) {
    world().RegisterScene("Scene/main", [](engine::World&) {});
    UseTable({"Title", "Level1", "Level2"});
    EXPECT_EQ(world().sceneCount(), 3);
    EXPECT_FALSE(world().HasScene("Scene/main")) << "the old table is gone";
    world().LoadScene(0);
    Frame();
    EXPECT_EQ(world().activeSceneName(), "Title");
    EXPECT_EQ(world().activeSceneIndex(), 0);
    world().LoadScene(2);
    Frame();
    EXPECT_EQ(built, (std::vector<std::string>{"Title", "Level2"}));
}

TEST_F(SceneTableTest, UnknownNamesAndIndexesLoadNothing) {
    UseTable({"Title"});
    world().LoadSceneNow("Title");
    // Three bad requests follow: a name outside the table, the index just past its single entry,
    // and a negative index. Each logs one error, and the active scene stays as it was.
    world().LoadScene("Scene/main");
    world().LoadScene(1);
    world().LoadScene(-1);
    Frame();
    EXPECT_EQ(world().activeSceneName(), "Title");
    EXPECT_EQ(built.size(), 1u);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 3u);
}

// Counts its frames and asks for a load in its first Update.
class LoadOnFirstUpdate : public engine::Component {
  public:
    std::string scene;
    int updates = 0;
    int lateUpdates = 0;
    void Update() override {
        // The post-increment makes the test true in the first Update only, so later frames do not
        // ask again. The scene name must be set before that first Update.
        if (updates++ == 0) world().LoadScene(scene);
    }
    void LateUpdate() override { ++lateUpdates; }
};

TEST_F(SceneTableTest, ALoadWaitsForTheEndOfTheFrame) {
    UseTable({"A", "B"});
    world().LoadSceneNow("A");
    auto* asker = Make("Asker")->AddComponent<LoadOnFirstUpdate>();
    asker->scene = "B";
    // The id is kept because the asker goes away with scene A, after which its pointer must not be
    // used.
    const engine::ObjectId id = asker->gameObject()->id();
    Frame();
    // The frame ran to its end (LateUpdate) before the scene changed.
    EXPECT_FALSE(world().IsAlive(id));
    EXPECT_EQ(world().activeSceneName(), "B");
    EXPECT_EQ(built, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SceneTableTest, ABackgroundLoadReportsProgressThenActivates) {
    UseTable({"A", "B"});
    world().LoadSceneNow("A");
    world().asyncLoadSeconds = 0.25f;
    auto op = world().LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    std::vector<float> seen;
    // The limit of 100 frames keeps a load that never finishes from hanging the test.
    while (!op->isDone && seen.size() < 100) {
        Frame();
        seen.push_back(op->progress);
    }
    // Also guards the index seen.size() - 2 below, which would wrap around with fewer than two
    // entries.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(world().activeSceneName(), "B");
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_FLOAT_EQ(seen[seen.size() - 2], 0.9f) << "0.9 is seen for a whole frame first";
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_EQ(world().LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTableTest, AHeldBackgroundLoadWaitsForActivation) {
    UseTable({"A", "B"});
    world().LoadSceneNow("A");
    auto op = world().LoadSceneAsync("B");
    // Set before the first frame, so the load can get no further than 0.9 however long it runs.
    // Once the flag is true again, a single frame is enough to switch scenes.
    op->allowSceneActivation = false;
    Advance(2);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(world().activeSceneName(), "A");
    op->allowSceneActivation = true;
    Frame();
    EXPECT_EQ(world().activeSceneName(), "B");
}

// --- fixed steps -------------------------------------------------------------

class StepCounter : public engine::Component {
  public:
    // Not owned, and used without a null check: it must be set before the first step of the world.
    // Sharing one list with a physics hook shows how the phases interleave.
    std::vector<std::string>* order = nullptr;
    int fixed = 0;
    void FixedUpdate() override {
        ++fixed;
        order->push_back("fixed");
    }
    void Update() override { order->push_back("update"); }
};

// The length of stepsPerFrame also decides how many frames the test runs.
struct StepCase {
    const char* name;
    float frame;
    float timeScale;
    std::vector<int> stepsPerFrame;
};

class FixedStepTest : public testing_support::WorldFixture,
                      public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, TakesTheStepsThatTheFrameTimeHolds) {
    const StepCase& c = GetParam();
    std::vector<std::string> order;
    auto* counter = Make("Counter")->AddComponent<StepCounter>();
    counter->order = &order;
    // A step of zero length gets the component started without using up fixed time. The hook is
    // added after it, so hooks and counter->fixed can only agree if this step ran no FixedUpdate.
    world().Step(0);  // Start
    world().time().timeScale = c.timeScale;
    int hooks = 0;
    world().AddHook(engine::FramePhase::Physics, [&] { ++hooks; });
    std::vector<int> steps;
    for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
        const int before = counter->fixed;
        world().Step(c.frame);
        steps.push_back(counter->fixed - before);
    }
    EXPECT_EQ(steps, c.stepsPerFrame);
    EXPECT_EQ(hooks, counter->fixed) << "one physics step after each FixedUpdate round";
}

// The cases fit a fixed step of 0.02 s, with the unused time carried into the next frame. At 1/60
// s the first frame holds 0.0167 s and takes no step; the second reaches 0.0333 s, takes one and
// keeps 0.0133 s. After the sixth frame nothing is left over, so the seventh takes none again. At
// half speed 0.04 s counts as 0.02 s, one step. A 5 s frame would hold 250 steps but gets 8, and
// the frame after it gets 8 as well, not the backlog.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTest,
    ::testing::Values(
        StepCase{"SixtyPerSecond", 1.0f / 60, 1, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        StepCase{"TenthOfASecond", 0.1f, 1, {5, 5, 5}},
        StepCase{"FiftyPerSecond", 0.02f, 1, {1, 1, 1, 1}},
        StepCase{"TimeStopped", 0.1f, 0, {0, 0, 0}}, StepCase{"HalfSpeed", 0.04f, 0.5f, {1, 1, 1}},
        StepCase{"AHugeFrameIsClampedAndCapped", 5.0f, 1, {8, 8}}),
    [](const auto& test) { return std::string(test.param.name); });

// A frame of 0.04 s holds two steps of 0.02 s. Physics has to follow each FixedUpdate round rather
// than run once after both, and Update comes a single time at the end.
TEST_F(SceneTableTest, FixedStepsComeBeforeUpdateInTheFrame) {
    std::vector<std::string> order;
    auto* counter = Make("Counter")->AddComponent<StepCounter>();
    counter->order = &order;
    world().Step(0);
    // Drops what the starting step recorded, so only the measured frame is compared.
    order.clear();
    world().AddHook(engine::FramePhase::Physics, [&] { order.push_back("physics"); });
    world().Step(0.04f);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "physics", "fixed", "physics", "update"}));
}

}  // namespace
