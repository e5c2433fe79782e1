/*
 * Checks helpers that size, place and stretch a child rectangle within its parent, and one that
 * switches objects on and off. Most tests change the child through a helper and then read back its
 * corners, size or offsets, which depend on pivot and anchors together. The parent is 400 x 600
 * and the child starts at 100 x 50; the expected numbers follow from these sizes.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.h"
#include "toolkit/views/ExpandView.h"
#include "toolkit/views/GUIObject.h"
#include "toolkit/views/RectOffsets.h"
#include "toolkit/views/RectTransformExtensions.h"

using namespace engine;
using Easy::Dev::ExpandView;
using Easy::Dev::RectOffsets;
using Easy::Dev::RectTransformExtensions;
using testing_support::WorldFixture;

namespace {

class RectHelpersTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        parent = world().CreateUIObject("Parent");
        parent->transform()->SetSizeDelta({400, 600});
        child = world().CreateUIObject("Child", parent->transform());
        child->transform()->SetSizeDelta({100, 50});
    }
    // Bottom and top edges of the child in its parent's space.
    std::pair<float, float> VerticalEdges() const {
        Vector2 corners[4];
        child->transform()->GetWorldCorners(corners);
        // Corners 0 and 1 are the bottom and top of the left edge, so their heights are enough for
        // a rectangle that is not rotated.
        return {corners[0].y, corners[1].y};
    }
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

struct HeightCase {
    float pivotY;
    float bottom, top;
};

TEST_F(RectHelpersTest, SetHeightGrowsAwayFromThePivot) {
    // The edges lie at -70 * pivot and 70 * (1 - pivot): a centred pivot gives -35 and 35, a pivot
    // at the bottom gives 0 and 70.
    const HeightCase cases[] = {{0.5f, -35, 35}, {0.0f, 0, 70}, {1.0f, -70, 0}};
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.pivotY);
        Transform* t = child->transform();
        // The cases share one child, so each starts by undoing the size and position left by the
        // one before.
        t->SetSizeDelta({100, 50});
        t->SetAnchoredPosition({0, 0});
        t->SetPivot({0.5f, c.pivotY});
        // Read after the pivot is set, so that the comparison covers only what SetHeight does.
        const Vector3 before = t->localPosition();
        RectTransformExtensions::SetHeight(t, 70);
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(t), 70);
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(t), 100);
        EXPECT_EQ(t->localPosition(), before);
        const auto [bottom, top] = VerticalEdges();
        EXPECT_NEAR(bottom, c.bottom, 1e-4f);
        EXPECT_NEAR(top, c.top, 1e-4f);
    }
}

TEST_F(RectHelpersTest, SetSizeOnAStretchedRectKeepsItsAnchors) {
    Transform* t = child->transform();
    t->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size. Reaching 300 x 500 in a
    // 400 x 600 parent takes a delta of (-100, -100), so writing the wanted size straight into it
    // would be wrong.
    t->SetSizeDelta({0, 0});
    RectTransformExtensions::SetSize(t, {300, 500});
    EXPECT_EQ(RectTransformExtensions::GetSize(t), Vector2(300, 500));
    EXPECT_EQ(t->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(t->anchorMax(), Vector2(1, 1));
    RectTransformExtensions::SetWidth(t, 250);
    EXPECT_EQ(RectTransformExtensions::GetSize(t), Vector2(250, 500));
}

struct CornerCase {
    const char* name;
    // A plain function pointer lets one loop run the four setters, which share this signature.
    void (*set)(Transform*, Vector2);
    int corner;  // index into GetWorldCorners: bl, tl, tr, br
};

TEST_F(RectHelpersTest, CornerSettersPutThatCornerOnThePoint) {
    const CornerCase cases[] = {
        {"left bottom", RectTransformExtensions::SetLeftBottomPosition, 0},
        {"left top", RectTransformExtensions::SetLeftTopPosition, 1},
        {"right top", RectTransformExtensions::SetRightTopPosition, 2},
        {"right bottom", RectTransformExtensions::SetRightBottomPosition, 3},
    };
    Transform* t = child->transform();
    // An off-centre pivot makes each corner lie at a different offset. For the right top corner
    // that offset is (75, 12.5), so the pivot has to go to (-45, -52.5) for the corner to land on
    // (30, -40).
    t->SetPivot({0.25f, 0.75f});
    // The setters take only x and y; the depth of 4 must survive them.
    t->SetLocalPosition({0, 0, 4});
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(t, {30, -40});
        Vector2 corners[4];
        t->GetWorldCorners(corners);
        EXPECT_NEAR(corners[c.corner].x, 30, 1e-4f);
        EXPECT_NEAR(corners[c.corner].y, -40, 1e-4f);
        EXPECT_FLOAT_EQ(t->localPosition().z, 4);
    }
    // Here the point is the pivot itself, so no offset from the size comes in.
    RectTransformExtensions::SetPositionOfPivot(t, {5, 6});
    EXPECT_EQ(t->localPosition(), Vector3(5, 6, 4));
}

TEST_F(RectHelpersTest, PivotAndAnchorsAndDefaultScale) {
    Transform* t = child->transform();
    t->SetLocalScale({2, 3, 4});
    RectTransformExtensions::SetDefaultScale(t);
    // One point is used three times, for the pivot and both anchors, so the anchors coincide and
    // the rectangle no longer stretches.
    RectTransformExtensions::SetPivotAndAnchors(t, {0, 1});
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(t->pivot(), Vector2(0, 1));
    EXPECT_EQ(t->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(t->anchorMax(), Vector2(0, 1));
}

struct InsetCase {
    float inset;
    float width, height;
};

TEST_F(RectHelpersTest, SetRectInsetsOrPushesTheEdges) {
    // An inset counts on both sides: 400 - 2 * 10 = 380. A negative one makes the child larger
    // than its parent: 400 + 2 * 2 = 404.
    const InsetCase cases[] = {{0, 400, 600}, {10, 380, 580}, {-2, 404, 604}};
    Transform* t = child->transform();
    t->SetAnchors({0, 0}, {1, 1});
    for (const InsetCase& c : cases) {
        SCOPED_TRACE(c.inset);
        ExpandView::SetRect(t, c.inset, c.inset, c.inset, c.inset);
        EXPECT_EQ(RectTransformExtensions::GetSize(t), Vector2(c.width, c.height));
        EXPECT_EQ(RectOffsets::GetOffsetMin(t), Vector2(c.inset, c.inset));
        // The maximum offset is measured from the upper right anchor, so an inset there is
        // negative.
        EXPECT_EQ(RectOffsets::GetOffsetMax(t), Vector2(-c.inset, -c.inset));
    }
    // Four different values reveal the argument order: left, top, right, bottom. Left and bottom
    // form the minimum offset, right and top, negated, the maximum.
    ExpandView::SetRect(t, 1, 2, 3, 4);
    EXPECT_EQ(RectOffsets::GetOffsetMin(t), Vector2(1, 4));
    EXPECT_EQ(RectOffsets::GetOffsetMax(t), Vector2(-3, -2));
}

TEST_F(RectHelpersTest, ExpandViewOverhangsItsParentByOneUnit) {
    child->AddComponent<ExpandView>();
    // The component is given a frame to take effect. It must set the stretched anchors itself,
    // since the fixture leaves them alone.
    Frame();
    Transform* t = child->transform();
    EXPECT_EQ(t->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(t->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(RectTransformExtensions::GetSize(t), Vector2(402, 602));
    EXPECT_EQ(t->localPosition().xy(), Vector2(0, 0));
}

struct ActivationCounter : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST_F(RectHelpersTest, SafeSetActiveOnlyActsOnAChange) {
    auto* counter = child->AddComponent<ActivationCounter>();
    using GUI::ObjectManager::GUIObject;
    GUIObject::SafeSetActive(child, true);
    // The one activation comes from adding the component to an active object; the call above must
    // not add to it.
    EXPECT_EQ(counter->enables, 1);
    GUIObject::SafeSetActive(child, false);
    GUIObject::SafeSetActive(child, false);
    EXPECT_EQ(counter->disables, 1);
    GUIObject::SafeSetActive(child, true);
    EXPECT_EQ(counter->enables, 2);
    // A null object must simply be ignored; the check is that the call returns.
    GUIObject::SafeSetActive(nullptr, true);
}

}  // namespace
