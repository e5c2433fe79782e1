#pragma once
// Paints the placeholder wallpapers: a gradient on the series colour with a
// soft motif over it. Light wallpapers (dark text) stay bright, the others
// stay dark, so texts in either colour keep their contrast.
#include <cstdint>
#include <vector>

namespace tools {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows of R, G, B, top row first
};

// The same index and size always give the same pixels.
RgbImage PaintWallpaper(int index, int width, int height);

}  // namespace tools
