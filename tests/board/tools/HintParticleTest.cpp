// The dot's flight path and time.
#include <gtest/gtest.h>

#include "board/tools/HintParticle.h"
#include "platform/device/Screen.h"

namespace {

TEST(HintParticleTest, PathRunsLevelWithTheStartThenBendsOntoTheTarget) {
    const engine::Vector3 S{100, 200, 0};
    const engine::Vector3 E{500, 1000, 0};
    const auto path = HintParticle::FlightPath(S, E);
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path.back(), E);
    // t = 0.1 on the curve through (E.x, S.y): Lerp(Lerp(S, C, t), Lerp(C, E, t), t).
    EXPECT_NEAR(path[0].x, 100 + 400 * (1 - 0.81f), 1e-3);
    EXPECT_NEAR(path[0].y, 200 + 800 * 0.01f, 1e-3);
    // It climbs slowly at first and fast at the end.
    EXPECT_LT(path[4].y - S.y, (E.y - S.y) * 0.3f);
}

TEST(HintParticleTest, FlightTimeIsTheDistanceInWorldUnitsOverItsSpeed) {
    engine::Screen::Reset();
    const float unit = static_cast<float>(engine::Screen::height()) / 10;
    const engine::Vector3 S{0, 0, 0};
    const engine::Vector3 E{0, unit * 4, 0};
    EXPECT_NEAR(HintParticle::FlightSeconds(S, E, HintParticle::kBoardSpeed), 0.2f, 1e-5);
    EXPECT_NEAR(HintParticle::FlightSeconds(S, E, HintParticle::kWordSearchSpeed), 0.4f, 1e-5);
}

}  // namespace
