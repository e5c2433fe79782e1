/*
 * Works out each colour afresh on every call and stores it before returning, so the stored fields
 * change only when a getter runs.
 */
#include "search_board/grid/ColorConfig.h"

#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

engine::Color ColorConfig::currentSeriesColor() {
    lastCurrentSeriesColor =
        BackgroundControl::ColorByLevel(GameData::TryGetLastPlayingLevelOrder());
    return lastCurrentSeriesColor;
}

engine::Color ColorConfig::currentSeriesTextColor() {
    lastCurrentSeriesTextColor = engine::Color::white();
    return lastCurrentSeriesTextColor;
}
