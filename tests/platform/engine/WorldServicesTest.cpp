/*
 * Checks the world's registry of services, where a provider is stored under an interface type and
 * looked up with Find. Greeter is a component that registers itself for two interfaces in Awake,
 * and PlainGreeter is a provider that is no component. The tests follow who answers as providers
 * are added, provided again, withdrawn or destroyed. Components drop out of the registry when they
 * are destroyed, while a plain object stays until the world ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class IGreeter {
  public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class ICounter {
  public:
    virtual ~ICounter() = default;
    virtual int Count() = 0;
};

class Greeter : public Component, public IGreeter, public ICounter {
  public:
    std::string name = "greeter";
    // When false, Awake registers nothing and the test decides what to provide.
    bool provideOnAwake = true;

    void Awake() override {
        if (!provideOnAwake) return;
        // Each interface is registered separately, so one can be withdrawn while the other goes on
        // answering.
        world().Provide<IGreeter>(this);
        world().Provide<ICounter>(this);
    }
    std::string Greet() const override { return name; }
    int Count() override { return ++count_; }

  private:
    int count_ = 0;
};

// A fake that is not a component: it answers until the world ends.
struct PlainGreeter : IGreeter {
    std::string Greet() const override { return "plain"; }
};

class WorldServicesTest : public WorldFixture {
  protected:
    Greeter* MakeGreeter(const std::string& name) {
        auto* g = Make(name)->AddComponent<Greeter>();
        // Awake has already registered the component by now. That does no harm, because Greet
        // reads the name only when it is called.
        g->name = name;
        return g;
    }
};

TEST_F(WorldServicesTest, NothingProvidedFindsNothing) {
    EXPECT_EQ(world().Find<IGreeter>(), nullptr);
}

TEST_F(WorldServicesTest, AComponentAnswersForEachInterfaceItProvides) {
    Greeter* g = MakeGreeter("one");
    // With several base classes, each interface part of a Greeter has its own address, so the
    // pointer is converted to the interface before comparing.
    ASSERT_EQ(world().Find<IGreeter>(), static_cast<IGreeter*>(g));
    EXPECT_EQ(world().Find<IGreeter>()->Greet(), "one");
    ASSERT_EQ(world().Find<ICounter>(), static_cast<ICounter*>(g));
    EXPECT_EQ(world().Find<ICounter>()->Count(), 1);
}

TEST_F(WorldServicesTest, TheServiceLeavesWithItsObject) {
    Greeter* g = MakeGreeter("one");
    world().Destroy(g->gameObject());
    EXPECT_NE(world().Find<IGreeter>(), nullptr);  // destruction waits for the frame's end
    Frame();
    EXPECT_EQ(world().Find<IGreeter>(), nullptr);
    EXPECT_EQ(world().Find<ICounter>(), nullptr);
}

TEST_F(WorldServicesTest, TheServiceLeavesWithItsComponentOrAParent) {
    GameObject* o = Make("holder");
    auto* g = o->AddComponent<Greeter>();
    // Only the component is destroyed here; its object must stay alive while the service goes.
    world().Destroy(static_cast<Component*>(g));
    Frame();
    EXPECT_EQ(world().Find<IGreeter>(), nullptr);
    EXPECT_TRUE(world().IsAlive(o->id()));

    auto* child = Make("child", Make("parent"))->AddComponent<Greeter>();
    // Destroys the parent, not the provider's own object, so the registry has to follow the
    // destruction down to the children.
    world().DestroyImmediate(child->gameObject()->transform()->parent()->gameObject());
    EXPECT_EQ(world().Find<IGreeter>(), nullptr);
}

// The watcher sits on the same object as the provider and asks for the service while both are
// being destroyed. The lookup must already find nothing, so that no OnDestroy gets hold of a
// provider that is going away.
TEST_F(WorldServicesTest, ADyingProviderIsNotFoundFromAnyOnDestroy) {
    Greeter* g = MakeGreeter("one");
    GameObject* object = g->gameObject();
    IGreeter* seen = nullptr;
    struct Watcher : Component {
        IGreeter** seen = nullptr;
        void OnDestroy() override { *seen = world().Find<IGreeter>(); }
    };
    object->AddComponent<Watcher>()->seen = &seen;
    // A marker that is never dereferenced. If seen is null afterwards, OnDestroy really ran and
    // wrote the result.
    seen = reinterpret_cast<IGreeter*>(1);
    world().DestroyImmediate(object);
    EXPECT_EQ(seen, nullptr);
}

// Providers of one interface are kept side by side, not overwritten: when the newest goes, the one
// before it answers again.
TEST_F(WorldServicesTest, TheNewestLiveProviderAnswersAndTheOlderComesBack) {
    MakeGreeter("old");
    Greeter* newer = MakeGreeter("new");
    EXPECT_EQ(world().Find<IGreeter>()->Greet(), "new");
    world().DestroyImmediate(newer->gameObject());
    ASSERT_NE(world().Find<IGreeter>(), nullptr);
    EXPECT_EQ(world().Find<IGreeter>()->Greet(), "old");
}

TEST_F(WorldServicesTest, ProvidingAgainMakesAnOlderProviderTheNewest) {
    Greeter* first = MakeGreeter("first");
    MakeGreeter("second");
    // Providing a second time moves the existing entry to the front, ahead of the provider added
    // after it.
    world().Provide<IGreeter>(first);
    EXPECT_EQ(world().Find<IGreeter>()->Greet(), "first");
}

TEST_F(WorldServicesTest, AWithdrawnProviderNoLongerAnswers) {
    Greeter* g = MakeGreeter("one");
    world().Withdraw<IGreeter>(g);
    EXPECT_EQ(world().Find<IGreeter>(), nullptr);
    EXPECT_EQ(world().Find<ICounter>(), static_cast<ICounter*>(g));
}

TEST_F(WorldServicesTest, APlainFakeAnswersUntilTheWorldEnds) {
    // The world cannot notice the end of an object that is no component, so the fake has to live
    // at least as long as its registration. Here the world is destroyed while the fake is still in
    // scope.
    PlainGreeter fake;
    world().Provide<IGreeter>(&fake);
    EXPECT_EQ(world().Find<IGreeter>()->Greet(), "plain");
    world_.reset();
    world_ = std::make_unique<World>();
    EXPECT_EQ(world().Find<IGreeter>(), nullptr);
}

// The second world must not see the provider of the first, and its end must leave the first
// world's registry alone.
TEST_F(WorldServicesTest, ServicesBelongToOneWorld) {
    MakeGreeter("first world");
    World* first = world_.get();
    {
        World second;
        EXPECT_EQ(second.Find<IGreeter>(), nullptr);
    }
    EXPECT_EQ(first->Find<IGreeter>()->Greet(), "first world");
}

TEST_F(WorldServicesTest, AComponentThatIsNotAttachedCannotProvide) {
    // A local that belongs to no game object. Provide refuses it with an error; otherwise the
    // world would keep a pointer to a component whose end it never hears of.
    Greeter loose;
    loose.provideOnAwake = false;
    world().Provide<IGreeter>(&loose);
    EXPECT_EQ(world().Find<IGreeter>(), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "only once it is attached"));
}

}  // namespace
