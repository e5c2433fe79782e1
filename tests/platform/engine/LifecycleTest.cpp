/*
 * Checks when components get their lifecycle calls and when objects and scenes really go away. A
 * Recorder component writes each call as "label.Method" into a list the fixture owns, and the
 * tests compare that list in order. Destroy and LoadScene only take effect at the end of a frame,
 * so tests look both before and after Frame. Ids serve to ask about objects whose pointers may no
 * longer be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

// Where Recorder writes its notes. It points at the running test's list, and while it is null the
// notes are dropped.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
  public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Update and LateUpdate are counted and not noted, so that frames don't fill the list the
    // tests compare.
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    int updates = 0;
    int lateUpdates = 0;

  private:
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(label_ + "." + what);
    }
    std::string label_;
};

class LifecycleTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        // The base goes first while g_calls still points at a living list; clearing it afterwards
        // keeps later calls from writing to a list that is gone.
        WorldFixture::TearDown();
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
};

// Awake and OnEnable run inside AddComponent, while Start waits for the first frame and comes
// once, however many frames follow.
TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* r = Make("a")->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(r->updates, 0);
    Frame();
    EXPECT_EQ(calls.back(), "r.Start");
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->lateUpdates, 1);
    Frame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Start"), 1);
}

// The child is switched on itself, but its parent isn't, which is enough to hold back Awake. Later
// toggles of the parent bring only OnEnable and OnDisable, as Awake runs once in a component's
// life.
TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* parent = Make("parent");
    parent->SetActive(false);
    GameObject* child = Make("child", parent);
    auto* r = child->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(r->updates, 0);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Awake"), 1);
}

TEST_F(LifecycleTest, ChildThatIsItselfInactiveStaysQuietWhenParentToggles) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    child->AddComponent<Recorder>("c");
    child->SetActive(false);
    // Drops the calls made while the child was set up and switched off, so that an empty list
    // means the parent's toggling sent it nothing.
    calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DisablingComponentCallsOnDisableButKeepsObjectActive) {
    auto* r = Make("a")->AddComponent<Recorder>();
    Frame();
    r->SetEnabled(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
    const int before = r->updates;
    Frame();
    EXPECT_EQ(r->updates, before);
    r->SetEnabled(true);
    EXPECT_EQ(calls.back(), "r.OnEnable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRunsDisableThenDestroyOnce) {
    GameObject* o = Make("a");
    o->AddComponent<Recorder>();
    // The id is copied before the object goes, since o may not be used after the frame that
    // destroys it.
    const ObjectId id = o->id();
    Frame();
    calls.clear();
    world().Destroy(o);
    world().Destroy(o);  // a second request changes nothing
    EXPECT_TRUE(world().IsAlive(id));
    Frame();
    EXPECT_FALSE(world().IsAlive(id));
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndDisablesEveryoneBeforeAnyDestroy) {
    GameObject* parent = Make("p");
    parent->AddComponent<Recorder>("p");
    GameObject* child = Make("c", parent);
    child->AddComponent<Recorder>("c");
    const ObjectId childId = child->id();
    Frame();
    calls.clear();
    world().Destroy(parent);
    Frame();
    EXPECT_FALSE(world().IsAlive(childId));
    // The whole subtree is disabled, parent first, before the first OnDestroy, so a component
    // being disabled can still count on the others not having been destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy",
                                               "c.OnDestroy"}));
}

// Awake never ran, so there is nothing to pair an OnDestroy or OnDisable with.
TEST_F(LifecycleTest, NeverActivatedObjectGetsNoOnDestroy) {
    GameObject* o = Make("a");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    world().Destroy(o);
    Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ReusedSlotDoesNotReviveOldId) {
    GameObject* a = Make("a");
    const ObjectId old = a->id();
    world().Destroy(a);
    Frame();
    GameObject* b = Make("b");
    // The same index serves again, so an id must carry more than the index to tell the two objects
    // apart. The old id stays dead and Get gives null for it.
    EXPECT_EQ(b->id().index, old.index);  // the slot is reused
    EXPECT_FALSE(world().IsAlive(old));
    EXPECT_EQ(world().Get(old), nullptr);
    EXPECT_TRUE(world().IsAlive(b->id()));
}

TEST_F(LifecycleTest, BatchDefersAwakeSoThatSceneObjectsSeeEachOther) {
    struct Finder : Component {
        GameObject* found = nullptr;
        // Looks for an object that the scene creates after this one. It can only be found if Awake
        // waits until the whole scene is built.
        void Awake() override { found = world().Find("Later"); }
    };
    Finder* finder = nullptr;
    world().RegisterScene("S", [&](World& w) {
        // The scene function writes the component out through a captured reference, so that the
        // test can read its result after the load.
        finder = w.CreateGameObject("First")->AddComponent<Finder>();
        w.CreateGameObject("Later");
    });
    world().LoadSceneNow("S");
    ASSERT_NE(finder, nullptr);
    EXPECT_NE(finder->found, nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlySurvivors) {
    world().RegisterScene("A", [](World& w) {
        w.CreateGameObject("stay");
        w.CreateGameObject("go")->AddComponent<Recorder>("go");
    });
    world().RegisterScene("B", [](World& w) { w.CreateGameObject("fresh"); });
    world().LoadSceneNow("A");
    // Marks the object to outlive the next scene change; "go" isn't marked and is destroyed with
    // its scene.
    world().DontDestroyOnLoad(world().Find("stay"));
    world().LoadScene("B");
    EXPECT_NE(world().Find("go"), nullptr);  // deferred to the end of the frame
    Frame();
    EXPECT_EQ(world().Find("go"), nullptr);
    EXPECT_NE(world().Find("stay"), nullptr);
    EXPECT_NE(world().Find("fresh"), nullptr);
    EXPECT_EQ(world().activeSceneName(), "B");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "go.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorNotACrash) {
    // The load is only a request here. The error for the unknown name is looked for after the
    // frame that carries it out.
    world().LoadScene("Nope");
    Frame();
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Nope"));
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponents) {
    Make("a")->AddComponent<Recorder>();
    world().SetPaused(true);
    // Setting the state it already has sends nothing, so the list below holds a single Pause.
    world().SetPaused(true);
    world().SetPaused(false);
    world().Quit();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Pause", "r.Resume", "r.Quit"}));
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(LifecycleTest, ComponentDestroyedAloneLeavesObject) {
    GameObject* o = Make("a");
    auto* r = o->AddComponent<Recorder>();
    // Destroying a component, and not its object, removes just that component at the end of the
    // frame.
    world().Destroy(r);
    Frame();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(world().IsAlive(o->id()));
}

TEST_F(LifecycleTest, WorldTeardownDestroysEverythingOnce) {
    Make("a")->AddComponent<Recorder>();
    // Ending the world destroys what is left in it without a frame. The list belongs to the
    // fixture and can still be read afterwards.
    world_.reset();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.OnDestroy"), 1);
    // Gives the fixture a world again before its own teardown runs.
    world_ = std::make_unique<World>();
}

}  // namespace
