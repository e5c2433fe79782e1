/*
 * Checks the order in which an event calls its listeners and what happens when the list changes
 * during a raise. Listeners may be added free, or bound to a component whose end removes them.
 * Most tests let the listeners append to a string or raise a counter, then compare that after one
 * or more raises. Those with an owner use the fixture's world, where Destroy takes effect only
 * once Frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/World.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

// An empty component that serves only as an owner for listeners.
struct Listener : Component {};

class EventTest : public WorldFixture {};

TEST_F(EventTest, RaisesInSubscriptionOrderOnlyWhenSet) {
    Event<int> e;
    e.Raise(1);  // no listeners: nothing happens
    std::string order;
    e.Add([&](int v) { order += "a" + std::to_string(v); });
    e.Add([&](int v) { order += "b" + std::to_string(v); });
    e.Raise(2);
    EXPECT_EQ(order, "a2b2");
}

TEST_F(EventTest, ListenerAddedDuringRaiseFirstRunsOnTheNextRaise) {
    Event<> e;
    int late = 0;
    // Each raise adds one more inner listener. The second raise runs the one added by the first,
    // and the one it adds itself waits again, so late is 1 and not 2.
    e.Add([&] { e.Add([&] { ++late; }); });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST_F(EventTest, ListenerRemovedDuringRaiseNeverRunsAgain) {
    Event<> e;
    int second = 0;
    Connection secondId = 0;
    // secondId is captured by reference because the second listener, and with it the id, doesn't
    // exist yet. It is removed before its turn in the very first raise, so it never runs.
    e.Add([&] { e.Remove(secondId); });
    secondId = e.Add([&] { ++second; });
    e.Raise();
    e.Raise();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST_F(EventTest, ListenerRemovingItselfRunsOnce) {
    Event<> e;
    int runs = 0;
    Connection self = 0;
    self = e.Add([&] {
        ++runs;
        // A listener may remove itself while it is running; self is captured by reference since
        // Add returns the id only after taking the lambda.
        e.Remove(self);
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(runs, 1);
}

TEST_F(EventTest, ListenerBoundToAComponentEndsWithIt) {
    Event<> e;
    GameObject* o = Make("l");
    auto* l = o->AddComponent<Listener>();
    int runs = 0;
    e.Add(l, [&] { ++runs; });
    e.Raise();
    world().Destroy(o);
    Frame();
    e.Raise();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(e.HasListeners());
}

TEST_F(EventTest, KnowsWhetherAComponentHoldsAListener) {
    Event<> e;
    auto* a = Make("a")->AddComponent<Listener>();
    auto* b = Make("b")->AddComponent<Listener>();
    e.Add(a, [] {});
    EXPECT_TRUE(e.HasListenerOwnedBy(a));
    EXPECT_FALSE(e.HasListenerOwnedBy(b));
    EXPECT_FALSE(e.HasListenerOwnedBy(nullptr));
    e.RemoveAll(a);
    EXPECT_FALSE(e.HasListenerOwnedBy(a));
}

TEST_F(EventTest, OwnerDestroyedDuringRaiseIsSkippedForTheRestOfIt) {
    Event<> e;
    GameObject* o = Make("l");
    auto* l = o->AddComponent<Listener>();
    int runs = 0;
    // DestroyImmediate ends the owner in the middle of the raise, so the listener bound to it must
    // be skipped although its turn was still to come.
    e.Add([&] { world().DestroyImmediate(o); });
    e.Add(l, [&] { ++runs; });
    e.Raise();
    EXPECT_EQ(runs, 0);
}

TEST_F(EventTest, NestedRaiseIsSafe) {
    Event<int> e;
    std::string trace;
    e.Add([&](int depth) {
        trace += std::to_string(depth);
        // The listener raises its own event again from inside: 0 raises 1, 1 raises 2, and 2
        // stops, which gives "012".
        if (depth < 2) e.Raise(depth + 1);
    });
    e.Raise(0);
    EXPECT_EQ(trace, "012");
}

struct OrderCase {
    std::string name;
    std::vector<std::pair<char, int>> adds;  // listener name, order, in subscription order
    std::string expected;
};

class EventOrderTest : public WorldFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EventOrderTest, ListenersRunByOrderThenBySubscription) {
    Event<> e;
    std::string trace;
    GameObject* o = Make("l");
    for (const auto& [name, order] : GetParam().adds) {
        auto* owner = o->AddComponent<Listener>();
        // The init capture makes a copy of name, because C++17 doesn't allow a structured binding
        // to be captured directly.
        const auto append = [&trace, name = name] { trace += name; };
        e.Add(owner, append, order);
    }
    e.Raise();
    EXPECT_EQ(trace, GetParam().expected);
}

// Lower orders run first, and equal ones keep the order in which they were added: b at 1, a at 0
// and c at 1 run as a, b, c.
INSTANTIATE_TEST_SUITE_P(
    Orders, EventOrderTest,
    ::testing::Values(OrderCase{"AllDefault", {{'a', 0}, {'b', 0}, {'c', 0}}, "abc"},
                      OrderCase{"LowerOrderFirst", {{'c', 2}, {'b', 1}, {'a', 0}}, "abc"},
                      OrderCase{
                          "SameOrderKeepsSubscription", {{'b', 1}, {'a', 0}, {'c', 1}}, "abc"},
                      OrderCase{"NegativeBeforeDefault", {{'b', 0}, {'a', -5}, {'c', 0}}, "abc"}),
    [](const ::testing::TestParamInfo<OrderCase>& test) { return test.param.name; });

TEST_F(EventTest, OrderedListenerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<> e;
    std::string trace;
    e.Add(
        [&] {
            trace += "b";
            // The size is 1 only in the first run, so just one listener is added. Its order of -1
            // would place it ahead of the running one, yet it waits. The next raise appends "a"
            // and then "b", making "bab".
            if (trace.size() == 1) e.Add([&] { trace += "a"; }, -1);
        },
        0);
    e.Raise();
    EXPECT_EQ(trace, "b");
    e.Raise();
    EXPECT_EQ(trace, "bab");
}

TEST_F(EventTest, RemovingAnOrderedListenerKeepsTheOthersInOrder) {
    Event<> e;
    std::string trace;
    e.Add([&] { trace += "c"; }, 2);
    const Connection b = e.Add([&] { trace += "b"; }, 1);
    e.Add([&] { trace += "a"; }, 0);
    e.Remove(b);
    // B joins at the removed listener's order and must land between a at 0 and c at 2, though it
    // was added last.
    e.Add([&] { trace += "B"; }, 1);
    e.Raise();
    EXPECT_EQ(trace, "aBc");
}

TEST_F(EventTest, ListenersBoundToAnEarlierWorldNeverRunInALaterOne) {
    Event<> e;  // a static hub outlives worlds
    int runs = 0;
    e.Add(Make("l")->AddComponent<Listener>(), [&] { ++runs; });
    world_ = std::make_unique<World>();
    world_.reset();
    world_ = std::make_unique<World>();
    // The new world's first component may get the same place as the old owner had. The old
    // listener must not take it for its owner.
    Make("fresh")->AddComponent<Listener>();
    e.Raise();
    EXPECT_EQ(runs, 0);
}

}  // namespace
