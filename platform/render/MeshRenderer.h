#pragma once
// The part that both backends share: every draw command becomes a triangle
// mesh, texts become cached textures of the font library's rasterised
// lines, textures live in a TextureLibrary and clip rects on a stack. A
// backend only clears, draws meshes and applies clip rects.
#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/IRenderer.h"
#include "platform/render/LruCache.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextureLibrary.h"

namespace engine {

class MeshRenderer : public IRenderer {
  public:
    explicit MeshRenderer(FontLibrary& fonts);
    ~MeshRenderer() override;

    void Begin(int width, int height, Color clear) final;
    void End() final;

    void DrawSolidQuad(const Quad& quad, Color color) final;
    void DrawTexturedQuad(const TexturedQuad& quad) final;
    void DrawGradientQuad(const Quad& quad, Color top, Color bottom) final;
    void DrawText(const FontKey& font, std::string_view utf8, const Quad& box, Color color) final;
    void DrawText(const FontKey& font, std::string_view utf8, Vector2 topLeft, Color color) final;
    void DrawPolyline(std::span<const Vector2> points, float width, Color color) final;
    void DrawSolidTriangles(std::span<const Vector2> points, Color color) final;

    void PushClipRect(const PixelRect& rect) final;
    void PopClipRect() final;

    TextureHandle CreateTexture(Image pixels) final;
    TextureHandle LoadTexture(const std::string& path) final;
    std::optional<Vector2> TextureSize(TextureHandle texture) const final;
    void ReleaseTexture(TextureHandle texture) final;

    FontLibrary& Fonts() final { return fonts_; }

  protected:
    virtual void BeginFrame(int width, int height, Color clear) = 0;
    virtual void EndFrame() = 0;
    // `texture` is invalid for untextured meshes; a valid one is known to
    // the texture library.
    virtual void DrawMesh(const Mesh& mesh, TextureHandle texture) = 0;
    // Nothing means no clipping.
    virtual void ApplyClip(const std::optional<PixelRect>& rect) = 0;
    // Lets a backend free what it made for a texture.
    virtual void OnTextureReleased(TextureHandle texture) {}

    const TextureLibrary& Textures() const { return textures_; }

  private:
    bool Drawing(const char* command);
    void Submit(const Mesh& mesh, TextureHandle texture);

    FontLibrary& fonts_;
    TextureLibrary textures_;
    LruCache<std::string, TextureHandle> textTextures_;
    std::vector<PixelRect> clips_;
    bool inFrame_ = false;
    bool warnedOutsideFrame_ = false;
};

}  // namespace engine
