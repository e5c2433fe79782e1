/*
 * Tests the component that sets a canvas scaler to match either the screen's width (0) or its
 * height (1), depending on the screen's shape. It decides when added and again when the screen
 * size changes, and warns if there is no scaler to set.
 */
#include "toolkit/scaling/CanvasMatch.h"

#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class CanvasMatchTest : public WorldFixture {
  protected:
    void TearDown() override {
        WorldFixture::TearDown();
        // The screen size is global and would otherwise carry over into the next test.
        Screen::Reset();
    }
};

struct MatchCase {
    int width, height;
    float match;
};

// The limit is 1200/1920 = 0.625, itself still narrow; 1201/1920 is just above it and matches the
// height.
TEST_F(CanvasMatchTest, NarrowScreensMatchTheWidth) {
    const MatchCase cases[] = {
        {1080, 1920, 0}, {1200, 1920, 0}, {1201, 1920, 1}, {1536, 2048, 1}, {1080, 2340, 0},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        GameObject* root = world().CreateUIObject("Canvas");
        auto* scaler = root->AddComponent<ui::CanvasScaler>();
        // Starts at neither result, so both 0 and 1 prove that the component wrote it.
        scaler->SetMatchWidthOrHeight(0.5f);
        root->AddComponent<CanvasMatch>();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
    }
}

TEST_F(CanvasMatchTest, AWindowThatChangesShapeIsMatchedAgain) {
    Screen::SetSize(1080, 1920);
    GameObject* root = world().CreateUIObject("Canvas");
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    root->AddComponent<CanvasMatch>();
    Frame();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0);
    // 1280/960 is about 1.33, which is wide; 405/945 below is about 0.43, narrow again. One frame
    // is enough to notice.
    Screen::SetSize(1280, 960);
    Frame();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1);
    Screen::SetSize(405, 945);
    Frame();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0);
}

TEST_F(CanvasMatchTest, WithoutAScalerItOnlyWarns) {
    world().CreateUIObject("Canvas")->AddComponent<CanvasMatch>();
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "CanvasMatch"));
}

}  // namespace
