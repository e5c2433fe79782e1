#pragma once
// The drawing interface that the interface layer calls once per frame.
// Coordinates are frame pixels: x to the right, y downward, (0, 0) at the
// frame's top-left corner. Commands between Begin and End are drawn in the
// order given (painter's order), blended "over" with straight alpha.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/render/FontKey.h"
#include "platform/render/Image.h"
#include "platform/render/ImageFill.h"
#include "platform/render/PixelRect.h"
#include "platform/render/Quad.h"
#include "platform/render/TextureHandle.h"

namespace engine {

class FontLibrary;

struct TexturedQuad {
    TextureHandle texture;
    Quad corners;
    UvRect uv;
    Color tint = Color::white();
    // When set, the tint runs from `tint` at the top edge to this colour at
    // the bottom edge (a two-colour gradient over the image).
    std::optional<Color> bottomTint;
    std::optional<ImageFill> fill;
};

class IRenderer {
  public:
    virtual ~IRenderer() = default;

    virtual void Begin(int width, int height, Color clear) = 0;
    virtual void End() = 0;

    virtual void DrawSolidQuad(const Quad& quad, Color color) = 0;
    virtual void DrawTexturedQuad(const TexturedQuad& quad) = 0;
    virtual void DrawGradientQuad(const Quad& quad, Color top, Color bottom) = 0;
    // A line of text whose layout box (width x height of the font library's
    // layout) is stretched onto `box`; glyphs are tinted with `color`.
    virtual void DrawText(const FontKey& font, std::string_view utf8, const Quad& box,
                          Color color) = 0;
    // The same at the text's natural size with the box's top-left at `topLeft`.
    virtual void DrawText(const FontKey& font, std::string_view utf8, Vector2 topLeft,
                          Color color) = 0;
    virtual void DrawPolyline(std::span<const Vector2> points, float width, Color color) = 0;
    // Flat-coloured triangles: every three points make one.
    virtual void DrawSolidTriangles(std::span<const Vector2> points, Color color) = 0;

    // Clip rects nest: each push intersects with the one in force.
    virtual void PushClipRect(const PixelRect& rect) = 0;
    virtual void PopClipRect() = 0;

    virtual TextureHandle CreateTexture(Image pixels) = 0;
    // PNG or JPEG; cached by path. Invalid handle when the file is unreadable.
    virtual TextureHandle LoadTexture(const std::string& path) = 0;
    // Width and height in pixels; nothing for an unknown handle.
    virtual std::optional<Vector2> TextureSize(TextureHandle texture) const = 0;
    virtual void ReleaseTexture(TextureHandle texture) = 0;

    virtual FontLibrary& Fonts() = 0;
};

}  // namespace engine
