// The root canvas's scale and size on screens of several shapes.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/CanvasScaler.h"
#include "support/CaseNames.h"

namespace engine::ui::testing {
namespace {

struct ScreenCase {
    int width;
    int height;
    // 0 fits the width, 1 the height, and values between blend the two.
    float match;
    float scale;
};

class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScalerTest, CanvasIsTheScreenDividedByTheScale) {
    const ScreenCase& c = GetParam();
    // Set before the canvas is made, so the scale can be read below without running a frame.
    Screen::SetSize(c.width, c.height);
    GameObject* o = MakeCanvas("Canvas");
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(c.match);
    Canvas* canvas = o->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    const Vector2 size = o->transform()->rect().size();
    EXPECT_NEAR(size.x, c.width / c.scale, 0.01f);
    EXPECT_NEAR(size.y, c.height / c.scale, 0.01f);
    // The canvas covers the screen exactly.
    Vector2 corners[4];
    o->transform()->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, bottom left and top right, so these two fix the whole
    // rectangle.
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[0].y, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, c.width, 0.01f);
    EXPECT_NEAR(corners[2].y, c.height, 0.01f);
}

// Scales are relative to 1080 x 1920. For 1536 x 2048 the width gives 1536 / 1080 = 1.4222 and the
// height 2048 / 1920 = 1.0667; a match of 0.5 gives their geometric mean, the root of 1.5170, or
// 1.2317, not the average 1.2444.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScreenCase{1080, 1920, 0, 1}, ScreenCase{540, 960, 0, 0.5f},
                      ScreenCase{540, 960, 1, 0.5f}, ScreenCase{1080, 2340, 0, 1},
                      ScreenCase{1080, 2340, 1, 1.21875f}, ScreenCase{1536, 2048, 0, 1.4222222f},
                      ScreenCase{1536, 2048, 1, 1.0666667f},
                      ScreenCase{1536, 2048, 0.5f, 1.2316806f}),
    [](const ::testing::TestParamInfo<ScreenCase>& testInfo) {
        const ScreenCase& c = testInfo.param;
        return std::to_string(static_cast<int>(c.width)) + "x" +
               std::to_string(static_cast<int>(c.height)) + "_match" +
               testing_support::NumberName(c.match);
    });

TEST_F(UiTest, CanvasFollowsAScreenResize) {
    GameObject* o = MakeCanvas("Canvas");
    o->AddComponent<CanvasScaler>();
    Screen::SetSize(540, 960);
    Frame();
    EXPECT_NEAR(o->transform()->rect().width, 1080, 0.01f);
    // Tells width from height matching: by width the scale is 1 and the height 1080, whereas by
    // height it would be 0.5625 and the height 1920.
    Screen::SetSize(1080, 1080);
    Frame();
    EXPECT_NEAR(o->transform()->rect().height, 1080, 0.01f);
}

TEST_F(UiTest, ConstantPixelSizeUsesTheScaleFactor) {
    GameObject* o = MakeCanvas("Canvas");
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(o->GetComponent<Canvas>()->scaleFactor(), 2);
    // Each canvas unit covers two pixels, so half as many units span the screen.
    EXPECT_FLOAT_EQ(o->transform()->rect().width, kWidth / 2.0f);
}

}  // namespace
}  // namespace engine::ui::testing
