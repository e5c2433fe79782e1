#pragma once
// Image files: PNG and JPEG reading through SDL_image (no window needed) and
// PNG writing through libpng with fixed settings, so that the same pixels
// always give the same bytes.
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace engine {

// The decoded image, or nothing (with a logged warning) when the file is
// missing or not a readable image.
std::optional<Image> LoadImageFile(const std::string& path);

// Writes an RGBA PNG. Returns false (with a logged error) on failure and
// leaves no partial file behind.
bool SavePngFile(const Image& image, const std::string& path);

}  // namespace engine
