#pragma once
// The height that the bottom panel of the portrait design keeps on a screen
// wider than the design (ratio below 1, ScaleControl::currentRatio): the
// screen's design height less the top bar and the banner, at the panel's
// share of it. The interface root's banner layout and the guides that sit on
// that panel place themselves by it.
namespace bottom_panel {

inline constexpr float kDesignHeight = 1920;
inline constexpr float kTopBarHeight = 140;
inline constexpr float kShare = 0.5494506f;

inline float Height(float ratio, float banner = 0) {
    return (ratio * kDesignHeight - kTopBarHeight - banner) * kShare;
}

}  // namespace bottom_panel
