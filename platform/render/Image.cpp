/*
 * Allocates, reads and writes interleaved r, g, b, a bytes. A negative side counts as 0, and At
 * and Set check no bounds, so x and y must lie inside the image.
 */
#include "platform/render/Image.h"

#include <algorithm>

namespace engine {

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // The cast widens the product to size_t before it can overflow int.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    Fill(fill);
}

Rgba8 Image::At(int x, int y) const {
    const uint8_t* p = pixels_.data() + Offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
    uint8_t* p = pixels_.data() + Offset(x, y);
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

void Image::Fill(Rgba8 pixel) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = pixel.r;
        pixels_[i + 1] = pixel.g;
        pixels_[i + 2] = pixel.b;
        pixels_[i + 3] = pixel.a;
    }
}

}  // namespace engine
