#include "platform/render/NineSlice.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The three spans of one axis: [start, end] in the rect's units and in the
// picture's normalised coordinates.
struct Axis {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Axis Cut(float start, float length, float lowBorder, float highBorder, float pictureLength,
         float scale) {
    float low = std::max(lowBorder, 0.0f) * scale;
    float high = std::max(highBorder, 0.0f) * scale;
    const float both = low + high;
    if (both > length && both > 0) {
        const float shrink = std::max(length, 0.0f) / both;
        low *= shrink;
        high *= shrink;
    }
    const float lowUv = pictureLength > 0 ? std::clamp(lowBorder / pictureLength, 0.0f, 1.0f) : 0;
    const float highUv =
        pictureLength > 0 ? std::clamp(highBorder / pictureLength, 0.0f, 1.0f) : 0;
    return {{start, start + low, start + length - high, start + length},
            {0, lowUv, 1 - highUv, 1}};
}

}  // namespace

std::vector<SlicePart> NineSlice(const Rect& rect, Vector2 pictureSize, SliceBorder border,
                                 float borderScale) {
    if (border.IsZero()) return {{rect, UvRect{}}};
    const Axis x = Cut(rect.x, rect.width, border.left, border.right, pictureSize.x, borderScale);
    // Upward in the rect: the bottom border first; the picture's rows run
    // downward, so the bottom of the rect is v = 1.
    const Axis y = Cut(rect.y, rect.height, border.bottom, border.top, pictureSize.y, borderScale);
    std::vector<SlicePart> parts;
    parts.reserve(9);
    for (int row = 0; row < 3; ++row) {
        const float y0 = y.at[row], y1 = y.at[row + 1];
        if (y1 - y0 <= 0) continue;
        for (int column = 0; column < 3; ++column) {
            const float x0 = x.at[column], x1 = x.at[column + 1];
            if (x1 - x0 <= 0) continue;
            SlicePart part;
            part.rect = {x0, y0, x1 - x0, y1 - y0};
            part.uv = {x.uv[column], 1 - y.uv[row + 1], x.uv[column + 1], 1 - y.uv[row]};
            parts.push_back(part);
        }
    }
    return parts;
}

}  // namespace engine
