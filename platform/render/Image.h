#pragma once
// An RGBA8 pixel buffer with straight (not premultiplied) alpha, rows from
// top to bottom. Textures, rasterised text and the software frame buffer all
// hold their pixels in one.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
  public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 pixel);
    void Fill(Rgba8 pixel);

    // Raw bytes, four per pixel (r, g, b, a), width * 4 bytes per row.
    const uint8_t* Data() const { return pixels_.data(); }
    uint8_t* Data() { return pixels_.data(); }
    size_t Stride() const { return static_cast<size_t>(width_) * 4; }

    bool operator==(const Image&) const = default;

  private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * 4; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
