/*
 * Drives a popup controller through opening and closing, and watches the backdrop's alpha and two
 * child objects that stand for the appear and disappear animations. Activating the popup starts
 * the fade in and shows the first child; CloseView swaps the children, fades out and only then
 * deactivates the popup. The tests move time by hand, stopping just before and just after the
 * moment a fade should end.
 */
#include "toolkit/views/GUIShadowViewController.h"

#include <gtest/gtest.h>

#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class GUIShadowViewControllerTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        popup = world().CreateUIObject("Popup");
        // The popup is inactive while it is put together, so the controller is first enabled by a
        // test, when its three references are already set.
        popup->SetActive(false);
        shadow = world().CreateUIObject("Shadow", popup->transform())->AddComponent<ui::Image>();
        shadow->SetAlpha(0);
        appear = world().CreateUIObject("Appear", popup->transform());
        disappear = world().CreateUIObject("Disappear", popup->transform());
        appearRuns = appear->AddComponent<EnableCounter>();
        disappearRuns = disappear->AddComponent<EnableCounter>();
        controller = popup->AddComponent<GUIShadowViewController>();
        controller->BackgroundShadow = shadow;
        controller->settingViewAppearAnimationObject = appear;
        controller->settingViewDisppearAnimationObject = disappear;
    }

    // Counts activations, which is how a test can tell a restarted animation object from one that
    // merely stayed active.
    struct EnableCounter : Component {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };

    GameObject* popup = nullptr;
    GameObject* appear = nullptr;
    GameObject* disappear = nullptr;
    ui::Image* shadow = nullptr;
    EnableCounter* appearRuns = nullptr;
    EnableCounter* disappearRuns = nullptr;
    GUIShadowViewController* controller = nullptr;
};

TEST_F(GUIShadowViewControllerTest, EnablingFadesInAndRestartsTheAppearAnimation) {
    popup->SetActive(true);
    EXPECT_TRUE(appear->activeSelf());
    EXPECT_FALSE(disappear->activeSelf());
    // Read after the first opening, so the check below measures the second opening alone: it must
    // enable the object exactly once more.
    const int before = appearRuns->enables;
    Advance(0.55);
    EXPECT_FLOAT_EQ(shadow->alpha(), 0.8f);

    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_EQ(appearRuns->enables, before + 1);
}

TEST_F(GUIShadowViewControllerTest, CloseDeactivatesOnlyAfterTheFade) {
    popup->SetActive(true);
    Advance(0.6);
    controller->CloseView();
    EXPECT_TRUE(disappear->activeSelf());
    EXPECT_FALSE(appear->activeSelf());
    EXPECT_GE(disappearRuns->enables, 1);
    // At 0.4 s the popup must still be there with a visible backdrop; at 0.55 s it must be gone.
    // Deactivating it earlier would cut the fade short.
    Advance(0.4);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_GT(shadow->alpha(), 0.0f);
    Advance(0.15);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(shadow->alpha(), 0.0f);
}

TEST_F(GUIShadowViewControllerTest, ReopeningFadesFromTheAlphaAtClose) {
    popup->SetActive(true);
    Advance(0.6);
    controller->CloseView();
    Advance(0.6);
    popup->SetActive(true);
    // The closing fade left the alpha at 0, and opening must start from there rather than jump to
    // 0.8. The wide bounds at 0.25 s only ask that the fade is under way.
    EXPECT_FLOAT_EQ(shadow->alpha(), 0.0f);
    Advance(0.25);
    EXPECT_GT(shadow->alpha(), 0.3f);
    EXPECT_LT(shadow->alpha(), 0.8f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(shadow->alpha(), 0.8f);
}

TEST_F(GUIShadowViewControllerTest, WithoutABackdropCloseIsImmediate) {
    GameObject* bare = world().CreateUIObject("Bare");
    auto* c = bare->AddComponent<GUIShadowViewController>();
    // With no backdrop there is nothing to fade, so the object must be inactive when the call
    // returns, with no time advanced.
    c->CloseView();
    EXPECT_FALSE(bare->activeSelf());
}

}  // namespace
