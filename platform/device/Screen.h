#pragma once
// Stand-in for the phone's screen size in pixels. The window sets it when it
// opens and when it is resized; without a window it keeps the portrait size
// the interface is designed for.
//
// The density (dots per inch) stands in for the phone's: unless it is set it
// follows the width, as on a phone 360 density-independent units wide (a
// 1080-pixel screen has 480 dpi, a 540-pixel window 240).
namespace engine {

class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kUnitsAcross = 360;  // density-independent units across the width

    static int width();
    static int height();
    // Sizes below 1 are ignored.
    static void SetSize(int width, int height);
    static float dpi();
    // A fixed density; 0 (or less) returns to the one that follows the width.
    static void SetDpi(float dpi);
    static void Reset();
};

}  // namespace engine
