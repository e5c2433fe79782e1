/*
 * Exercises the static functions that create popups under a parent, scale them in and out, hide or
 * destroy them. A view can be registered under a key; the registry maps that key to an object id,
 * and presenting the same key again brings back the live view instead of making another. The tests
 * follow a view through this cycle, including what happens when it has died, when the parent is
 * missing and when time is stopped. Tweens and destruction need time or a frame to pass, hence the
 * Advance and Frame calls between an action and its check.
 */
#include "toolkit/views/GUIView.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "support/WorldFixture.h"
#include "toolkit/views/AssetBundle.h"

using namespace engine;
using GUI::View::GUIView;
using testing_support::WorldFixture;

namespace {

// Serves both as the template path and as the key under which a view presented by path is
// registered.
constexpr const char* kPopup = "Prefab/Popup";
constexpr const char* kParentPath = "Guide/GuideCanvas";

class GUIViewTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world().RegisterTemplate(
            kPopup, [](World& w, Transform* parent) { return w.CreateUIObject("Popup", parent); });
        // These two names must match kParentPath, or the presents by path would find no parent.
        GameObject* guide = world().CreateUIObject("Guide");
        canvas = world().CreateUIObject("GuideCanvas", guide->transform());
    }

    // Fixes what the tests have in common: position (10, 20, 0), a linear tween of 0.5 s and
    // scaled time, which is the false before the last argument. The last argument decides whether
    // the registry is used.
    GameObject* PresentByPath(bool addToSubviews,
                              GUIView::presentType type = GUIView::presentType::animation,
                              Vector3 scale = {1, 1, 1}) {
        return GUIView::PresentPopoverViewFormPath(kParentPath, kPopup, scale, {10, 20, 0}, type,
                                                   0.5f, Ease::Linear, false, addToSubviews);
    }

    GameObject* canvas = nullptr;
};

TEST_F(GUIViewTest, PresentMakesTheViewUnderItsParentAndScalesItIn) {
    GameObject* view = PresentByPath(false, GUIView::presentType::animation, {2, 2, 1});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->parent(), canvas->transform());
    EXPECT_EQ(view->transform()->localPosition(), Vector3(10, 20, 0));
    // The view starts at scale zero in the same call, so it is never seen at full size before the
    // tween. Halfway through, 2 * 0.5 gives 1.0; the tolerance leaves room for frame steps.
    EXPECT_EQ(view->transform()->localScale(), Vector3::zero());
    Advance(0.25);
    EXPECT_NEAR(view->transform()->localScale().x, 1.0f, 0.1f);
    Advance(0.3);
    EXPECT_EQ(view->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(GUIViewTest, DirectPresentSkipsTheTween) {
    GameObject* view = PresentByPath(false, GUIView::presentType::directly, {2, 2, 1});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(GUIViewTest, RegisteredViewIsShownAgainAsItIs) {
    GameObject* first = PresentByPath(true);
    // Lets the first tween finish. One still running would go on writing the scale and spoil the
    // values set below.
    Advance(0.6);
    GameObject* elsewhere = world().CreateUIObject("Elsewhere");
    first->transform()->SetParent(elsewhere->transform(), false);
    first->transform()->SetLocalScale({3, 3, 1});
    first->transform()->SetLocalPosition({7, 7, 0});
    first->SetActive(false);

    // A registered view keeps its own parent, position and scale; those passed here are ignored.
    // It is activated and scaled from zero back up to its own (3, 3, 1), not to the (1, 1, 1) of
    // the call.
    GameObject* second = PresentByPath(true);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform()->parent(), elsewhere->transform());
    EXPECT_EQ(second->transform()->localPosition(), Vector3(7, 7, 0));
    EXPECT_EQ(second->transform()->localScale(), Vector3::zero());
    Advance(0.6);
    EXPECT_EQ(second->transform()->localScale(), Vector3(3, 3, 1));
    // The view was moved away, so an empty canvas proves that no second one was made.
    EXPECT_EQ(canvas->transform()->childCount(), 0);
}

// Without registration the registry is not consulted either: a live view under the same key does
// not stop new ones from being made.
TEST_F(GUIViewTest, UnregisteredPresentsAlwaysMakeNewViews) {
    GameObject* registered = PresentByPath(true);
    GameObject* a = PresentByPath(false);
    GameObject* b = PresentByPath(false);
    EXPECT_NE(a, registered);
    EXPECT_NE(a, b);
    EXPECT_EQ(canvas->transform()->childCount(), 3);
}

TEST_F(GUIViewTest, DestroyedRegisteredViewIsReplaced) {
    GameObject* first = PresentByPath(true);
    world().Destroy(first);
    // Destruction takes effect with the frame. After it the registered id no longer leads to a
    // live object, and the key counts as free.
    Frame();
    EXPECT_FALSE(GUIView::ContainView(kPopup));
    GameObject* second = PresentByPath(true);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(GUIView::ContainView(kPopup));
    // A third present returns the second view, which shows that the new id has replaced the dead
    // one in the registry.
    EXPECT_EQ(GUIView::PresentPopoverViewFormPath(kParentPath, kPopup, {1, 1, 1}, {},
                                                  GUIView::presentType::directly, 0.5f,
                                                  Ease::Linear, false, true),
              second);
}

TEST_F(GUIViewTest, AddSubviewKeepsTheLiveViewAndCleanEmptiesTheRegistry) {
    GameObject* a = world().CreateUIObject("A");
    GameObject* b = world().CreateUIObject("B");
    GUIView::AddSubview("key", a->transform());
    // The key already belongs to a live view, so this call changes nothing. Once the registry is
    // emptied, the same call registers the other view.
    GUIView::AddSubview("key", b->transform());
    EXPECT_EQ(GUIView::subviews.at("key"), a->id());
    GUIView::CleanSubviews();
    EXPECT_FALSE(GUIView::ContainView("key"));
    GUIView::AddSubview("key", b->transform());
    EXPECT_EQ(GUIView::subviews.at("key"), b->id());
}

TEST_F(GUIViewTest, MissingParentLogsAndMakesNothing) {
    // The object count shows that the parent is checked before anything is created, so a failed
    // present leaves no stray view behind.
    const size_t before = world().ObjectCount();
    EXPECT_EQ(GUIView::PresentPopoverViewFormPath("No/Such", kPopup, {1, 1, 1}, {},
                                                  GUIView::presentType::animation, 0.5f,
                                                  Ease::Linear, false, true),
              nullptr);
    EXPECT_EQ(GUIView::PresentPopoverViewFormObject(nullptr, kPopup, {1, 1, 1}, {},
                                                    GUIView::presentType::animation, 0.5f,
                                                    Ease::Linear, false),
              nullptr);
    // Exactly one error for each of the two calls, whether the path leads nowhere or the parent
    // object is null.
    EXPECT_EQ(log_->Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "targetTransformParent is null."));
    EXPECT_EQ(world().ObjectCount(), before);
    EXPECT_FALSE(GUIView::ContainView(kPopup));
}

TEST_F(GUIViewTest, PresentFromObjectNeverRegisters) {
    // This variant has no argument for the registry, so its view can be found again only through
    // the returned pointer.
    GameObject* a = GUIView::PresentPopoverViewFormObject(
        canvas, kPopup, {1, 1, 1}, {}, GUIView::presentType::directly, 0.5f, Ease::Linear, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), canvas->transform());
    EXPECT_FALSE(GUIView::ContainView(kPopup));
}

TEST_F(GUIViewTest, BundleViewsRegisterUnderTheBundleKey) {
    AssetBundle bundle;
    bundle.AddAsset("Shop", kPopup);
    GameObject* a = GUIView::PresentPopoverViewFormAssetBundle(
        kParentPath, bundle, "Shop", {1, 1, 1}, {}, GUIView::presentType::directly, 0.5f,
        Ease::Linear, false, true);
    ASSERT_NE(a, nullptr);
    // The key is the asset name with a suffix, here Shop plus _objAtBundle, and not the template
    // path. A view from a bundle therefore does not collide with one presented by path from the
    // same template.
    EXPECT_TRUE(GUIView::ContainView("Shop_objAtBundle"));
    EXPECT_FALSE(GUIView::ContainView(kPopup));
    EXPECT_EQ(GUIView::PresentPopoverViewFormAssetBundle(kParentPath, bundle, "Shop", {1, 1, 1}, {},
                                                         GUIView::presentType::directly, 0.5f,
                                                         Ease::Linear, false, true),
              a);
    EXPECT_EQ(GUIView::PresentPopoverViewFormAssetBundle(kParentPath, bundle, "Missing", {1, 1, 1},
                                                         {}, GUIView::presentType::directly, 0.5f,
                                                         Ease::Linear, false, true),
              nullptr);
}

TEST_F(GUIViewTest, ScaleInOnUnscaledTimeIgnoresTheTimeScale) {
    // With the time scale at 0 only a tween on unscaled time can advance. The first view reaches
    // full size, while the second, on scaled time, is still at zero after the same 0.6 s.
    Time::SetTimeScale(0);
    GameObject* view = GUIView::PresentPopoverViewFormPath(kParentPath, kPopup, {1, 1, 1}, {},
                                                           GUIView::presentType::animation, 0.5f,
                                                           Ease::Linear, true, false);
    Advance(0.6);
    EXPECT_EQ(view->transform()->localScale(), Vector3(1, 1, 1));
    GameObject* scaled = PresentByPath(false);
    Advance(0.6);
    EXPECT_EQ(scaled->transform()->localScale(), Vector3::zero());
    // The time scale is static state and outlives the objects of this test, so it is put back.
    Time::SetTimeScale(1);
}

struct ScaleOutCase {
    // The first three are the flags passed to ScaleViewToZero, in the order of its arguments; the
    // other two describe the view afterwards. expectActive is not looked at when the view is
    // expected to be dead.
    bool deactivate, directly, destroy;
    bool expectAlive, expectActive;
};

TEST_F(GUIViewTest, ScaleViewToZeroEndsAsAsked) {
    // Destroying takes precedence: with both flags set the view is gone, not just inactive. With
    // neither, it stays alive and active at scale zero.
    const ScaleOutCase cases[] = {
        {true, false, true, false, false}, {false, false, false, true, true},
        {true, false, false, true, false}, {false, false, true, false, false},
        {true, true, true, false, false},  {false, true, false, true, true},
        {true, true, false, true, false},
    };
    for (const ScaleOutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deactivate << c.directly << c.destroy);
        GameObject* view = world().CreateUIObject("View", canvas->transform());
        // Taken while the view is alive, because its pointer must not be used to ask whether it
        // still exists.
        const ObjectId id = view->id();
        GUIView::ScaleViewToZero(view->transform(), 0.3f, c.deactivate, c.directly, c.destroy);
        // An animated case is checked at 0.2 s of its 0.3 s, when neither deactivation nor
        // destruction may have happened. The second step then passes the end.
        if (!c.directly) {
            Advance(0.2);
            ASSERT_TRUE(world().IsAlive(id));
            EXPECT_TRUE(view->activeSelf());
        }
        Advance(0.2);
        ASSERT_EQ(world().IsAlive(id), c.expectAlive);
        // The pointer is dangling from here on in the destroyed cases.
        if (!c.expectAlive) continue;
        EXPECT_EQ(view->activeSelf(), c.expectActive);
        EXPECT_EQ(view->transform()->localScale(), Vector3::zero());
    }
}

// Each of the three functions takes a null view, logs one error and returns.
TEST_F(GUIViewTest, MissingViewsAreLoggedAndIgnored) {
    GUIView::DestroyTargetObject(nullptr);
    GUIView::HideTargetView(nullptr);
    GUIView::ScaleViewToZero(nullptr, 0.3f, true, false, true);
    EXPECT_EQ(log_->Count(LogLevel::Error), 3u);
}

TEST_F(GUIViewTest, HideAndDestroyLeaveTheRegistryAlone) {
    GameObject* view = PresentByPath(true, GUIView::presentType::directly);
    GUIView::HideTargetView(view->transform());
    EXPECT_FALSE(view->activeSelf());
    EXPECT_TRUE(GUIView::ContainView(kPopup));
    GUIView::DestroyTargetObject(view);
    Frame();
    // The entry is still in the map although its object is dead. ContainView answers false because
    // it looks at the object behind the id, not only at the key.
    EXPECT_EQ(GUIView::subviews.count(kPopup), 1u);
    EXPECT_FALSE(GUIView::ContainView(kPopup));
}

}  // namespace
