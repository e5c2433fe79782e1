#pragma once
// Conversions between screen points (pixels, y upward from the bottom-left
// corner: the world space of root canvases) and rect transforms.
#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class RectTransformUtility {
  public:
    // The screen point in the rect's own space; false when the rect is flat
    // (scaled to nothing) and no point maps.
    static bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const Transform& rect, Vector2 screenPoint);
    // A window pixel (y downward, as input events give it) as a screen point.
    static Vector2 WindowToScreen(Vector2 windowPixel);
    static Vector2 ScreenToWindow(Vector2 screenPoint);
};

}  // namespace engine::ui
