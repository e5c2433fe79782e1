#pragma once
// The part that both backends share: every draw command becomes a triangle
// mesh, texts become cached textures of the font library's rasterised
// lines, textures live in a TextureLibrary and clip rects on a stack. A
// backend only clears, draws meshes and applies clip rects.
#include <optional>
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

    // When set, a frame's commands are kept until End and compared with the
    // last presented frame's: a frame that would draw exactly the same is
    // neither drawn nor presented (a window keeps showing it). Off by default.
    void SetSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
    // The next frame is drawn and presented even when unchanged (the
    // window's contents were lost, exposed again or resized).
    void RequestRedraw() { redraw_ = true; }
    // Whether the last End drew and presented its frame.
    bool lastFramePresented() const { return lastPresented_; }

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
    // True (once) when what the backend showed is gone and an unchanged
    // frame must be drawn again.
    virtual bool ContentsLost() { return false; }

    const TextureLibrary& Textures() const { return textures_; }

  private:
    // A frame's commands as given: meshes (as slices of shared vertex and
    // index lists) and clip changes, in order.
    struct Command {
        bool clipChange = false;
        std::optional<PixelRect> clip;
        TextureHandle texture;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    struct Recording {
        int width = 0, height = 0;
        Color clear;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Command> commands;

        void Clear(int w, int h, Color c);
        bool SameAs(const Recording& other) const;
    };

    bool Drawing(const char* command);
    void Submit(const Mesh& mesh, TextureHandle texture);
    void SetClip(const std::optional<PixelRect>& rect);
    void Replay(const Recording& frame);

    FontLibrary& fonts_;
    TextureLibrary textures_;
    LruCache<std::string, TextureHandle> textTextures_;
    std::vector<PixelRect> clips_;
    bool inFrame_ = false;
    bool warnedOutsideFrame_ = false;
    bool skipUnchanged_ = false;
    bool recording_ = false;  // this frame's commands are being kept
    bool redraw_ = true;
    bool lastPresented_ = false;
    Recording frame_;      // the frame under way
    Recording presented_;  // the last frame drawn and presented
    Mesh replay_;          // scratch of Replay
};

}  // namespace engine
