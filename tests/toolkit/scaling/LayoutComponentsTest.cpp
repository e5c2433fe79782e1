/*
 * Tests small components that size, scale or turn their own object while frames run. Tests add a
 * component, set its public fields, run frames and read the transform. The fields can be set after
 * AddComponent because the work is done in the frames that follow. Some components act once and
 * others in every frame, and the tests tell these apart by changing something after the first
 * frame or by running several.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.h"
#include "toolkit/scaling/GUIAutoLayout.h"
#include "toolkit/scaling/GUIViewScaler.h"
#include "toolkit/scaling/Rotate.h"
#include "toolkit/scaling/RotatingStars.h"
#include "toolkit/scaling/ScaleController.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class LayoutComponentsTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        root = world().CreateUIObject("Root");
        root->transform()->SetSizeDelta({1000, 2000});
    }
    // The size is set directly, so a later difference comes from the component under test.
    GameObject* Child(const char* name, Vector2 size) {
        GameObject* o = world().CreateUIObject(name, root->transform());
        o->transform()->SetSizeDelta(size);
        return o;
    }
    GameObject* root = nullptr;
};

struct AutoLayoutCase {
    GUIAutoLayout::LayoutConstraint constraint;
    Vector2 expected;
};

// The constrained side is aspectRatio times the reference's side plus constant: 2 * 300 + 10 = 610
// wide, or 2 * 400 + 10 = 810 high. The other side is kept, and a value outside the enum changes
// neither.
TEST_F(LayoutComponentsTest, AutoLayoutFollowsTheReferenceEveryFrame) {
    const AutoLayoutCase cases[] = {
        {GUIAutoLayout::LayoutConstraint::EqualWidth, {2 * 300 + 10, 50}},
        {GUIAutoLayout::LayoutConstraint::EqualHeight, {80, 2 * 400 + 10}},
        {static_cast<GUIAutoLayout::LayoutConstraint>(7), {80, 50}},
    };
    for (const AutoLayoutCase& c : cases) {
        GameObject* reference = Child("Reference", {300, 400});
        GameObject* self = Child("Self", {80, 50});
        auto* layout = self->AddComponent<GUIAutoLayout>();
        layout->ReferenceObject = reference->transform();
        layout->constraint = c.constraint;
        layout->aspectRatio = 2;
        layout->constant = 10;
        Frame();
        EXPECT_EQ(self->transform()->sizeDelta(), c.expected);
        if (c.constraint == GUIAutoLayout::LayoutConstraint::EqualWidth) {
            // The reference shrinks after the first layout; 2 * 100 + 10 = 210 shows that the size
            // is worked out anew.
            reference->transform()->SetSizeDelta({100, 400});
            Frame();
            EXPECT_EQ(self->transform()->sizeDelta(), Vector2(210, 50));
        }
    }
}

// ReferenceObject is left unset, which must be tolerated frame after frame.
TEST_F(LayoutComponentsTest, AutoLayoutWithoutReferenceDoesNothing) {
    GameObject* self = Child("Self", {80, 50});
    self->AddComponent<GUIAutoLayout>();
    Frame();
    EXPECT_EQ(self->transform()->sizeDelta(), Vector2(80, 50));
}

TEST_F(LayoutComponentsTest, ViewScalerScalesToTheRealWidth) {
    GameObject* view = Child("View", {540, 100});
    view->transform()->SetLocalScale({2, 1, 5});
    auto* scaler = view->AddComponent<GUIViewScaler>();
    scaler->designedWidth = 1080;
    Frame();
    // The factor is the actual width over the designed one: 540 / 1080 = 0.5.
    EXPECT_FLOAT_EQ(scaler->scaleFactor, 0.5f);
    // x and y are multiplied by the factor, 2 to 1 and 1 to 0.5, while z is set to 1 whatever it
    // was.
    EXPECT_EQ(view->transform()->localScale(), Vector3(1, 0.5f, 1));
}

// There is no designed width to divide by, so the factor stays 1 and the scale is untouched.
TEST_F(LayoutComponentsTest, ViewScalerWithoutDesignedWidthLeavesTheScale) {
    GameObject* view = Child("View", {540, 100});
    auto* scaler = view->AddComponent<GUIViewScaler>();
    Frame();
    EXPECT_FLOAT_EQ(scaler->scaleFactor, 1.0f);
    EXPECT_EQ(view->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(LayoutComponentsTest, ScaleControllerSetsItsScaleOnce) {
    GameObject* view = Child("View", {10, 10});
    view->AddComponent<ScaleController>()->Scale = {0.5f, 0.25f, 1};
    // Nothing has happened yet: the scale is applied in the first frame, after the field was set.
    EXPECT_EQ(view->transform()->localScale(), Vector3(1, 1, 1));
    Frame();
    EXPECT_EQ(view->transform()->localScale(), Vector3(0.5f, 0.25f, 1));
    // A scale set later by other code must stand, which shows that the component does not write
    // again.
    view->transform()->SetLocalScale({3, 3, 3});
    Frame();
    EXPECT_EQ(view->transform()->localScale(), Vector3(3, 3, 3));
}

// fmod keeps the sign of its argument, so -30 stays -30 and is lifted to 330. Results lie from 0
// up to 360.
float NormalisedZ(Transform* t) {
    float z = std::fmod(t->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

TEST_F(LayoutComponentsTest, RotateTurnsThreeDegreesPerFrame) {
    GameObject* spinner = Child("Spinner", {10, 10});
    spinner->AddComponent<Rotate>();
    for (int i = 0; i < 10; ++i)
        world().Step(i % 2 ? 0.1f : 0.01f);  // the step does not depend on the frame length
    // Ten frames of 3 degrees make 30, although their lengths alternate between 0.01 s and 0.1 s.
    EXPECT_NEAR(NormalisedZ(spinner->transform()), 30, 1e-3f);
}

TEST_F(LayoutComponentsTest, RotatingStarsTurnAboutTheWorldAxis) {
    GameObject* tilted = Child("Tilted", {10, 10});
    tilted->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* stars = world().CreateUIObject("Stars", tilted->transform());
    stars->AddComponent<RotatingStars>()->rotation = -5;
    for (int i = 0; i < 4; ++i)
        Frame();
    // Four frames of -5 degrees turn the stars by -20 from the parent's 90, which leaves 70 in
    // world terms.
    EXPECT_NEAR(stars->transform()->worldRotationZ(), 70, 1e-3f);
}

}  // namespace
