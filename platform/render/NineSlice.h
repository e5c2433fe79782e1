#pragma once
// Nine-slice geometry: a picture with borders is cut into a 3 x 3 grid; the
// four corners keep their size, the four edges stretch along their length
// and the centre stretches both ways. When the rect is smaller than its two
// borders along an axis, both borders shrink in proportion so that they meet
// and nothing is drawn between them.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Quad.h"

namespace engine {

// Border widths in the picture's pixels, measured in from each edge.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr bool operator==(const SliceBorder&) const = default;
};

// One of the nine parts: where it goes (in the rect's own space, y upward)
// and which part of the picture it shows (v downward through the rows).
struct SlicePart {
    Rect rect;
    UvRect uv;
};

// The parts of `rect` for a picture of `pictureSize` pixels with `border`;
// `borderScale` is the rect's units per picture pixel of the borders. Parts
// of no area are left out; with zero borders the one part is the whole rect
// and the whole picture.
std::vector<SlicePart> NineSlice(const Rect& rect, Vector2 pictureSize, SliceBorder border,
                                 float borderScale = 1);

}  // namespace engine
