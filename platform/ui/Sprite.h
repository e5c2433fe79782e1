#pragma once
// A picture for interface images: RGBA pixels with a size in pixels. Sprites
// come from resources by path ("bg/wallpaper3", a PNG or JPEG in the content
// folder), loaded once and shared, or from pixels made in code (placeholder
// art). The renderer turns each sprite into a texture when it first draws it.
// A sprite may carry nine-slice borders (see NineSlice): the built interface
// sprites take theirs from the sprite list (SpriteManifest), others are given
// theirs in code.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Image.h"
#include "platform/render/NineSlice.h"

namespace engine::ui {

class Sprite {
  public:
    // The sprite at a resource path, or nothing (and a warning) when the path
    // names no readable picture. Cached until the next world reset.
    static std::shared_ptr<const Sprite> Load(const std::string& resourcePath);
    static std::shared_ptr<const Sprite> FromPixels(engine::Image pixels, std::string name = "",
                                                    SliceBorder border = {});

    const engine::Image& pixels() const { return pixels_; }
    Vector2 size() const { return {float(pixels_.Width()), float(pixels_.Height())}; }
    const std::string& name() const { return name_; }
    // In pixels; zero for a sprite that is stretched whole.
    const SliceBorder& border() const { return border_; }
    // Unique for the process; the renderer keys its textures by it.
    uint64_t id() const { return id_; }

  private:
    Sprite(engine::Image pixels, std::string name, SliceBorder border);

    engine::Image pixels_;
    std::string name_;
    SliceBorder border_;
    uint64_t id_;
};

}  // namespace engine::ui
