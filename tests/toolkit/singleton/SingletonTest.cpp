/*
 * Checks two singleton bases. SingletonMono finds or creates its object when Instance() is called,
 * while SingleInstance publishes a component in a static pointer as soon as it is added. Both keep
 * static state, so the order of creating, destroying and quitting decides each result.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.h"
#include "toolkit/singleton/SingleInstance.h"
#include "toolkit/singleton/SingletonMono.h"

using namespace engine;
using testing_support::WorldFixture;

// Global-namespace class, as the board is.
class LazyBoard : public Cross::Utils::SingletonMono<LazyBoard> {
  public:
    // Counts the calls, to show that repeated getter calls initialise the board once.
    void Init() override { ++inits; }
    int inits = 0;
};

class Service : public SingleInstance<Service> {};

namespace {

class SingletonTest : public WorldFixture {};

TEST_F(SingletonTest, GetterMakesASurvivingObjectWhenNoneExists) {
    LazyBoard* board = LazyBoard::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject()->name(), "(singleton) LazyBoard");
    EXPECT_EQ(board->inits, 1);
    EXPECT_EQ(LazyBoard::Instance(), board);
    // Loading a scene removes ordinary objects, so the board has to be exempt from that.
    world().RegisterScene("Other", [](World& w) { w.CreateGameObject("x"); });
    world().LoadSceneNow("Other");
    EXPECT_EQ(LazyBoard::Instance(), board);  // survives scene loads
    EXPECT_TRUE(world().IsAlive(board->gameObject()->id()));
}

TEST_F(SingletonTest, GetterFindsTheSceneObject) {
    auto* placed = Make("Board")->AddComponent<LazyBoard>();
    EXPECT_EQ(LazyBoard::Instance(), placed);
    EXPECT_EQ(placed->inits, 1);
}

// Both boards exist before the first getter call, so neither has been claimed yet and the getter
// has to choose.
TEST_F(SingletonTest, TwoObjectsLogAnErrorAndTheFirstIsReturned) {
    auto* first = Make("A")->AddComponent<LazyBoard>();
    Make("B")->AddComponent<LazyBoard>();
    EXPECT_EQ(LazyBoard::Instance(), first);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "there should never be more than 1 singleton"));
}

TEST_F(SingletonTest, DuplicateCreatedAfterTheInstanceDestroysItself) {
    auto* first = Make("A")->AddComponent<LazyBoard>();
    // Claims the first board. Without this call the second one would not count as a duplicate when
    // it is added.
    ASSERT_EQ(LazyBoard::Instance(), first);
    GameObject* dup = Make("B");
    dup->AddComponent<LazyBoard>();
    // Kept as an id, since dup must not be dereferenced once the frame has destroyed it.
    const ObjectId dupId = dup->id();
    Frame();
    EXPECT_FALSE(world().IsAlive(dupId));
    // The text has to match the log message letter for letter, spelling included.
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "LazyBoardonDestory"));
    // A destroyed duplicate does not end the singleton.
    EXPECT_EQ(LazyBoard::Instance(), first);
}

TEST_F(SingletonTest, InstanceDestroyedMidRunIsReplacedNotGoneDark) {
    LazyBoard* board = LazyBoard::Instance();
    world().Destroy(board->gameObject());
    Frame();
    LazyBoard* again = LazyBoard::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->gameObject()->id(), ObjectId{});
}

TEST_F(SingletonTest, AfterQuitTheGetterWarnsAndReturnsNothing) {
    LazyBoard* board = LazyBoard::Instance();
    // Quit must come before Destroy: a board destroyed while the world still runs is replaced by a
    // new one.
    world().Quit();
    world().Destroy(board->gameObject());
    Frame();
    EXPECT_EQ(LazyBoard::Instance(), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "already destroyed on application quit"));
    EXPECT_EQ(world().FindObjectOfType<LazyBoard>(), nullptr);
}

TEST_F(SingletonTest, NextWorldStartsClean) {
    LazyBoard::Instance();
    world().Quit();
    // Ends the old world before the new one is built; a plain assignment would construct the new
    // world first.
    world_.reset();
    world_ = std::make_unique<World>();
    EXPECT_NE(LazyBoard::Instance(), nullptr);
}

TEST_F(SingletonTest, SingleInstancePublishesTheLastCreatedAndClearsOnDestroy) {
    EXPECT_EQ(Service::Instance, nullptr);
    auto* a = Make("a")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance, a);
    auto* b = Make("b")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance, b);
    world().Destroy(a->gameObject());
    Frame();
    EXPECT_EQ(Service::Instance, b);  // only the published object clears it
    world().Destroy(b->gameObject());
    Frame();
    EXPECT_EQ(Service::Instance, nullptr);
}

}  // namespace
