#pragma once
// Draws into an RGBA8 buffer on the CPU, for tests and screenshots. The
// same commands give the same pixels, and SavePng the same bytes, run after
// run: triangles are rasterised on a 1/16 pixel integer grid with a
// top-left fill rule (shared edges are drawn once), textures are sampled
// bilinearly with clamped edges, and pixels are blended "over" with
// straight alpha.
#include <optional>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

class SoftwareRenderer final : public MeshRenderer {
  public:
    explicit SoftwareRenderer(FontLibrary& fonts);

    // The frame as drawn so far (complete after End).
    const Image& Frame() const { return frame_; }
    bool SavePng(const std::string& path) const;

  protected:
    void BeginFrame(int width, int height, Color clear) override;
    void EndFrame() override {}
    void DrawMesh(const Mesh& mesh, TextureHandle texture) override;
    void ApplyClip(const std::optional<PixelRect>& rect) override;

  private:
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture);

    Image frame_;
    PixelRect clip_;
};

}  // namespace engine
