#pragma once
// What a drawable needs to paint itself into a frame: the renderer, the
// conversion from interface world space (screen pixels, y upward) to frame
// pixels (y downward), the alpha of the canvas groups in force and the
// textures of sprites (made on first use, kept for the painter's owner).
#include <cstdint>
#include <unordered_map>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/render/IRenderer.h"

namespace engine::ui {

class Sprite;

// Textures made from sprites for one renderer; lives as long as the renderer use.
class SpriteTextures {
  public:
    explicit SpriteTextures(IRenderer& renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    TextureHandle Of(const Sprite& sprite);
    // A white pixel, for untextured images that still need fills.
    TextureHandle White();

  private:
    IRenderer& renderer_;
    std::unordered_map<uint64_t, TextureHandle> bySprite_;
    TextureHandle white_;
};

class UiPainter {
  public:
    UiPainter(IRenderer& renderer, SpriteTextures& textures, int width, int height)
        : renderer_(renderer), textures_(textures), height_(height), width_(width) {}

    IRenderer& renderer() { return renderer_; }
    SpriteTextures& textures() { return textures_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The group alpha of the drawable being painted.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    Vector2 ToPixel(Vector2 world) const { return {world.x, height_ - world.y}; }
    // A rect in a transform's own space as a frame quad (top-left first).
    Quad QuadOf(const Transform& t, const Rect& local) const;
    // World units per local unit of the transform (its overall scale).
    static float WorldScale(const Transform& t);

  private:
    IRenderer& renderer_;
    SpriteTextures& textures_;
    int height_;
    int width_;
    float alpha_ = 1;
};

}  // namespace engine::ui
