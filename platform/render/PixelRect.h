#pragma once
// An axis-aligned rectangle of whole frame pixels (x to the right, y
// downward), used for clipping.
#include <algorithm>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    PixelRect Intersect(const PixelRect& o) const {
        const int left = std::max(x, o.x);
        const int top = std::max(y, o.y);
        const int right = std::min(Right(), o.Right());
        const int bottom = std::min(Bottom(), o.Bottom());
        if (right <= left || bottom <= top) return {left, top, 0, 0};
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
