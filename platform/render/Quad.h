#pragma once
// A quadrilateral in frame pixels (x to the right, y downward), given by its
// four corners: top-left, top-right, bottom-right, bottom-left. Rotation and
// scale are whatever the caller puts into the corners.
#include <array>

#include "platform/engine/Math.h"

namespace engine {

struct Quad {
    std::array<Vector2, 4> corners;

    Vector2 TopLeft() const { return corners[0]; }
    Vector2 TopRight() const { return corners[1]; }
    Vector2 BottomRight() const { return corners[2]; }
    Vector2 BottomLeft() const { return corners[3]; }

    // The point at (s, t) of the quad's own unit square: (0, 0) is the
    // top-left corner, (1, 1) the bottom-right one.
    Vector2 At(float s, float t) const;

    static Quad FromRect(float x, float y, float width, float height);
    // This quad turned by `degrees` (clockwise on screen) about `pivot`.
    Quad Rotated(float degrees, Vector2 pivot) const;
    Vector2 Center() const;
};

// The part of a texture mapped onto a quad, in normalised texture
// coordinates: (u0, v0) at the quad's top-left corner, (u1, v1) at its
// bottom-right corner; v grows downward through the texture's rows.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    constexpr bool operator==(const UvRect&) const = default;
};

}  // namespace engine
