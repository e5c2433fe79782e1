/*
 * Checks the three screen ratios of ScaleControl and the unit-circle points of
 * RoundPositionCalculator. The ratios are static and stay cached when Screen changes, so a test
 * that wants new ones has to run TearDown and SetUp again.
 */
#include "toolkit/scaling/ScaleControl.h"

#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "support/WorldFixture.h"
#include "toolkit/scaling/RoundPositionCalculator.h"

using engine::Screen;
using testing_support::WorldFixture;

namespace {

class ScaleControlTest : public WorldFixture {
  protected:
    // Screen is static too: without the reset, a size set in one test would carry over into the
    // next.
    void TearDown() override {
        WorldFixture::TearDown();
        Screen::Reset();
    }
};

struct RatioCase {
    int width, height;
    float ratio, real, ad;
};

// The rows fit height / width over 1920 / 1080: 2048 / 1536 = 1.3333, and 1.3333 / 1.7778 = 0.75.
// For 1080x2340 this gives 1.21875, which the real ratio keeps while the plain one stops at 1.
TEST_F(ScaleControlTest, RatiosForKnownScreens) {
    const RatioCase cases[] = {
        {1080, 1920, 1.0f, 1.0f, 0.9479166f},
        {1080, 2340, 1.0f, 1.21875f, 1.0f},
        {1536, 2048, 0.75f, 0.75f, 0.7109375f},
        {1200, 1920, 0.9f, 0.9f, 0.853125f},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Drops the ratios cached by the previous row. SetUp comes last so that gtest's own
        // TearDown still finds a world.
        TearDown();
        SetUp();
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(ScaleControl::currentRatio(), c.ratio, 1e-5f);
        EXPECT_NEAR(ScaleControl::currentRatioReal(), c.real, 1e-5f);
        EXPECT_NEAR(ScaleControl::currentADRatio(), c.ad, 1e-5f);
    }
}

TEST_F(ScaleControlTest, RatiosAreComputedOnceAndKept) {
    Screen::SetSize(1536, 2048);
    EXPECT_NEAR(ScaleControl::currentRatio(), 0.75f, 1e-5f);
    Screen::SetSize(1080, 1920);
    EXPECT_NEAR(ScaleControl::currentRatio(), 0.75f, 1e-5f);
    // Each ratio caches on its own first read.
    EXPECT_NEAR(ScaleControl::currentRatioReal(), 1.0f, 1e-5f);
}

TEST_F(ScaleControlTest, ANewWorldStartsWithFreshRatios) {
    Screen::SetSize(1536, 2048);
    EXPECT_NEAR(ScaleControl::currentRatio(), 0.75f, 1e-5f);
    // This also resets the screen, so the 1.0 below belongs to the default size.
    TearDown();
    SetUp();
    EXPECT_NEAR(ScaleControl::currentRatio(), 1.0f, 1e-5f);
}

TEST(RoundPositionCalculatorTest, FourItemsGoCounterClockwiseFromTheTop) {
    const auto points = RoundPositionCalculator::positionForItemCount(4);
    const engine::Vector2 expected[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-5f) << i;
    }
}

TEST(RoundPositionCalculatorTest, CountsBelowOneGiveNothing) {
    EXPECT_TRUE(RoundPositionCalculator::positionForItemCount(0).empty());
    EXPECT_TRUE(RoundPositionCalculator::positionForItemCount(-2).empty());
    ASSERT_EQ(RoundPositionCalculator::positionForItemCount(1).size(), 1u);
}

}  // namespace
