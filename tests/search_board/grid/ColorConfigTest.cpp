/*
 * Checks that the series colour is worked out from the level order stored in PlayerPrefs at the
 * time of the call, and that the config keeps its latest answer in a field.
 */
#include "search_board/grid/ColorConfig.h"

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "support/WorldFixture.h"

namespace {

class ColorConfigTest : public testing_support::WorldFixture {};

TEST_F(ColorConfigTest, SeriesColourFollowsTheLastPlayedLevel) {
    auto* config = Make("ColorConfig")->AddComponent<ColorConfig>();
    EXPECT_EQ(ColorConfig::Instance, config);
    for (int level : {1, 7, 45}) {
        engine::PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, level);
        // The call goes first, because the field read below must hold what this call returned.
        EXPECT_EQ(config->currentSeriesColor(), BackgroundControl::ColorByLevel(level)) << level;
        EXPECT_EQ(config->lastCurrentSeriesColor, BackgroundControl::ColorByLevel(level));
    }
    EXPECT_EQ(config->currentSeriesTextColor(), engine::Color::white());
    EXPECT_EQ(config->lastCurrentSeriesTextColor, engine::Color::white());
    EXPECT_FLOAT_EQ(ColorConfig::gray.r, 200.0f / 255.0f);
}

}  // namespace
