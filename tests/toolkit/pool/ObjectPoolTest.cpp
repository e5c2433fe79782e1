/*
 * Tests a pool that fills itself from a named template, hands out objects and takes them back. The
 * pool's objects are children of its own object, named by a running number and inactive until
 * taken. Cells built by the template subscribe to an event hub when they awake, which lets a test
 * see whether reuse loses or doubles a subscription.
 */
#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "support/WorldFixture.h"
#include "toolkit/pool/ObjectPoolSimple.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

// The template makes cells without arguments, so they reach the fixture's hub through this global.
// It must be set before the first cell awakes.
Event<>* g_hub = nullptr;

// A pooled view that listens to a hub from its creation on.
struct Cell : Component {
    int heard = 0;
    void Awake() override {
        // Registered under the cell itself, so that the subscription can end with the cell.
        g_hub->Add(this, [this] { ++heard; });
    }
};

class ObjectPoolTest : public WorldFixture {
  protected:
    void SetUp() override {
        // The base comes first, because the template is registered in the world it creates.
        WorldFixture::SetUp();
        g_hub = &hub;
        world().RegisterTemplate("Prefab/Cell", [](World& w, Transform* parent) {
            GameObject* o = w.CreateGameObject("Cell", parent);
            o->AddComponent<Cell>();
            return o;
        });
    }
    void TearDown() override {
        // The world and its cells go while the hub pointer is still set; the hub, a member of the
        // fixture, outlives them.
        WorldFixture::TearDown();
        g_hub = nullptr;
    }
    ObjectPoolSimple* NewPool(int capacity, const std::string& path = "Prefab/Cell") {
        // The pool fills during AddComponent: tests count its children without running a frame.
        return Make("Pool")->AddComponent<ObjectPoolSimple>(path, capacity);
    }
    Event<> hub;
};

TEST_F(ObjectPoolTest, FirstFillMakesInactiveNamedChildren) {
    ObjectPoolSimple* pool = NewPool(10);
    Transform* home = pool->transform();
    ASSERT_EQ(home->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(home->GetChild(i)->name(), "id" + std::to_string(i));
        EXPECT_FALSE(home->GetChild(i)->gameObject()->activeSelf());
    }
}

TEST_F(ObjectPoolTest, TakingPastCapacityGrowsThePool) {
    ObjectPoolSimple* pool = NewPool(10);
    GameObject* last = nullptr;
    for (int i = 0; i < 11; ++i)
        last = pool->New();
    ASSERT_NE(last, nullptr);
    // The first fill made id0 to id9, so the eleventh object carries the numbering on.
    EXPECT_EQ(last->name(), "id10");
    EXPECT_TRUE(last->activeSelf());
    EXPECT_EQ(pool->UsedCount(), 11u);
}

// Free objects are kept as a stack: a and b go back in that order, so b comes out before a.
TEST_F(ObjectPoolTest, LastReturnedComesOutFirst) {
    ObjectPoolSimple* pool = NewPool(2);
    GameObject* a = pool->New();
    GameObject* b = pool->New();
    pool->Return(a);
    pool->Return(b);
    EXPECT_EQ(pool->New(), b);
    EXPECT_EQ(pool->New(), a);
}

// If the second return were accepted, a would be free twice and both calls of New below would give
// it out. Instead the second call has to grow the pool.
TEST_F(ObjectPoolTest, ADoubleReturnIsRefusedSoNoObjectIsHandedOutTwice) {
    ObjectPoolSimple* pool = NewPool(1);
    GameObject* a = pool->New();
    pool->Return(a);
    pool->Return(a);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "not handed out"));
    GameObject* first = pool->New();
    GameObject* second = pool->New();
    EXPECT_NE(first, second);
}

TEST_F(ObjectPoolTest, MissingTemplateMakesNothingAndNewFailsWithAnError) {
    ObjectPoolSimple* pool = NewPool(5, "Prefab/Nothing");
    EXPECT_EQ(pool->transform()->childCount(), 0);
    EXPECT_EQ(pool->New(), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "no template"));
}

TEST_F(ObjectPoolTest, PooledObjectsKeepTheirSubscriptionOnceAcrossUses) {
    ObjectPoolSimple* pool = NewPool(1);
    GameObject* a = pool->New();
    pool->Return(a);
    GameObject* again = pool->New();
    ASSERT_EQ(again, a);
    hub.Raise();
    // Awake subscribed once when the cell was made; neither going back to the pool nor coming out
    // again may change that.
    EXPECT_EQ(a->GetComponent<Cell>()->heard, 1);  // not lost, not doubled
    // The object is still in use here, so clearing covers objects handed out too. The frame lets
    // the destruction finish before the hub is raised again.
    pool->Clear();
    Frame();
    hub.Raise();
    EXPECT_FALSE(hub.HasListeners());
}

}  // namespace
