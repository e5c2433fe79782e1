#pragma once
// A surface that interface elements are drawn on. A root canvas (one with no
// enabled canvas above it) covers the screen: its rect is the screen size
// divided by the scale factor of the CanvasScaler on its object, and its
// world space is screen pixels with y upward from the bottom-left corner.
// Root canvases are drawn in `sortingOrder` order (ties in tree order). A
// nested canvas with `overrideSorting` is drawn, and hit, as a canvas of its
// own with its own `sortingOrder`; without it, it is part of its parent's.
//
// Keep root canvases at the top of the tree (or under parents that neither
// move, turn nor scale): their position is set in world space.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Canvas units to screen pixels (of the root canvas).
    float scaleFactor();
    // Lays this canvas out over a screen of the given size when it is a root.
    void LayoutForScreen(int width, int height);

    // Every active root canvas of the world, laid out for the given screen.
    static void LayoutRootCanvases(World& world, int width, int height);
    // The same for the current screen size (Screen).
    static void LayoutRootCanvases(World& world);

  private:
    float scale_ = 1;
};

}  // namespace engine::ui
