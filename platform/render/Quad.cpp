/*
 * Builds a four-cornered shape and works out points on it from the corners alone; no angle or size
 * is kept.
 */
#include "platform/render/Quad.h"

#include <cmath>

namespace engine {

Vector2 Quad::At(float s, float t) const {
    const Vector2 top = Vector2::Lerp(corners[0], corners[1], s);
    // Corner 3 is the bottom-left one, so s runs left to right here as well.
    const Vector2 bottom = Vector2::Lerp(corners[3], corners[2], s);
    return Vector2::Lerp(top, bottom, t);
}

Quad Quad::FromRect(float x, float y, float width, float height) {
    return Quad{{Vector2{x, y}, Vector2{x + width, y}, Vector2{x + width, y + height},
                 Vector2{x, y + height}}};
}

Quad Quad::Rotated(float degrees, Vector2 pivot) const {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Quad turned = *this;
    for (Vector2& p : turned.corners) {
        const Vector2 d = p - pivot;
        // With y downward, 90 degrees takes the offset (1, 0) to (0, 1): from right to down,
        // clockwise on screen.
        p = pivot + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    return turned;
}

Vector2 Quad::Center() const {
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

}  // namespace engine
