#pragma once
// The word-search board's colour source: the series colour of the last played
// level for the target-word list's title band, the older selection line and
// the play screen, white for the series texts, and the grey of letters that
// are out of play. A scene singleton; it remembers the colours last handed out.
#include "platform/engine/Math.h"
#include "toolkit/singleton/SingleInstance.h"

class ColorConfig : public SingleInstance<ColorConfig> {
  public:
    static constexpr engine::Color gray{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};

    engine::Color lastCurrentSeriesColor;
    engine::Color lastCurrentSeriesTextColor;

    // BackgroundControl::ColorByLevel of the last played level (kept in
    // lastCurrentSeriesColor).
    engine::Color currentSeriesColor();
    // White (kept in lastCurrentSeriesTextColor).
    engine::Color currentSeriesTextColor();
};
