#pragma once
// Stand-in for the phone's screen size in pixels. The window sets it when it
// opens and when it is resized; without a window it keeps the portrait size
// the interface is designed for.
namespace engine {

class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Sizes below 1 are ignored.
    static void SetSize(int width, int height);
    static void Reset();
};

}  // namespace engine
