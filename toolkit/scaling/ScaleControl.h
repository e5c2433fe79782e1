#pragma once
// Ratios between the portrait design aspect (1080 x 1920) and the screen's
// aspect, which screens use to shrink their panels on wide screens. Each is
// computed on its first read from the screen size and kept for the rest of
// the run: a later change of the screen size does not change it.
#include "platform/engine/Math.h"

class ScaleControl {
  public:
    static const engine::Vector2 defaultRatiio;

    // design aspect / screen aspect, at most 1.
    static float currentRatio();
    // The same with the screen height reduced to 182/192 of itself, at most 1.
    static float currentADRatio();
    // design aspect / screen aspect, not limited.
    static float currentRatioReal();

  private:
    static void RegisterReset();
    static float DesignAspect() { return defaultRatiio.x / defaultRatiio.y; }

    // Negative: not computed yet.
    static float _cr;
    static float _adcr;
    static float _rcr;
};
