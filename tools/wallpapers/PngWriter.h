#pragma once
// Encodes an RGB image as PNG bytes: no time stamp or other variable chunk,
// so the same pixels always give the same file.
#include <cstdint>
#include <vector>

#include "tools/wallpapers/WallpaperPainter.h"

namespace tools {

// Empty when libpng fails.
std::vector<std::uint8_t> EncodePng(const RgbImage& image);

}  // namespace tools
