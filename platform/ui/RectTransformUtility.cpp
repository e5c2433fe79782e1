/*
 * Maps screen points into a rect's space by inverting its local-to-world matrix, and flips y
 * between window and screen pixels, which a window position needs before the rectangle tests.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/engine/Transform.h"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Transform& rect,
                                                              Vector2 screenPoint,
                                                              Vector2& localPoint) {
    const Affine2D m = rect.localToWorld();
    // A determinant near zero means the matrix has no usable inverse; localPoint is then left
    // unchanged.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    localPoint = m.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Transform& rect,
                                                        Vector2 screenPoint) {
    Vector2 local;
    // The conversion must come first, since local is only meaningful when it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
           rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WindowToScreen(Vector2 windowPixel) {
    // The same flip serves both directions: at height 600, y 100 becomes 500 and 500 becomes 100
    // again.
    return {windowPixel.x, float(Screen::height()) - windowPixel.y};
}

Vector2 RectTransformUtility::ScreenToWindow(Vector2 screenPoint) {
    return {screenPoint.x, float(Screen::height()) - screenPoint.y};
}

}  // namespace engine::ui
