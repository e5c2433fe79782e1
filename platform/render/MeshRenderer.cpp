/*
 * Turns draw calls into meshes and passes them through one gate, which either hands them straight
 * to the backend or records them until End. A recorded frame is compared with the last one
 * presented and replayed only if it differs or a redraw is due. Clip changes travel in the same
 * command list, so their order among the meshes is kept. Draw and clip calls take effect only
 * between Begin and End; the texture calls make no such check. Text is drawn as textured quads
 * from a bounded cache whose evictions release the texture.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/render/FontKey.h"
#include "platform/render/MeshBuilder.h"

namespace engine {

namespace {

constexpr size_t kTextTextureCapacity = 256;

// Very large frames are a caller's mistake; refuse to allocate them.
constexpr int kMaxFrameSide = 16384;

// Putting the library's generation number in front makes all earlier keys miss once that number
// changes; the stale textures then leave the cache as the least recently used. Colour is not part
// of the key because the tint is applied to the vertices.
std::string TextKey(const FontLibrary& fonts, const FontKey& font, std::string_view text) {
    std::string key = std::to_string(fonts.Generation());
    key += '\x1f';
    key += TextCacheKey(font, text);
    return key;
}

}  // namespace

// The eviction callback uses textures_, which is declared before the cache and so is destroyed
// after it; keep that order. When the cache empties itself during destruction, the backend part is
// already gone and OnTextureReleased reaches this class's empty version.
MeshRenderer::MeshRenderer(FontLibrary& fonts)
    : fonts_(fonts),
      textTextures_(kTextTextureCapacity, [this](const std::string&, TextureHandle& texture) {
          textures_.Release(texture);
          OnTextureReleased(texture);
      }) {}

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Begin(int width, int height, Color clear) {
    if (inFrame_) Log::Warning("Renderer: Begin called twice without End");
    inFrame_ = true;
    clips_.clear();
    if (width > kMaxFrameSide || height > kMaxFrameSide) {
        Log::Warning("Renderer: frame " + std::to_string(width) + " x " + std::to_string(height) +
                     " is too large; limited to " + std::to_string(kMaxFrameSide));
    }
    // A zero or negative side becomes 1, so the backend is never given an empty frame.
    width = Mathf::Clamp(width, 1, kMaxFrameSide);
    height = Mathf::Clamp(height, 1, kMaxFrameSide);
    // The mode is fixed here for the whole frame; changing the setting midway takes effect at the
    // next Begin.
    recording_ = skipUnchanged_;
    if (recording_) {
        frame_.Clear(width, height, clear);
    } else {
        BeginFrame(width, height, clear);
    }
    // Comes after the mode is chosen, since SetClip either applies or records depending on it. It
    // clears any clip the backend still holds from before.
    SetClip(std::nullopt);
}

void MeshRenderer::End() {
    if (!inFrame_) {
        Log::Warning("Renderer: End called without Begin");
        return;
    }
    if (!clips_.empty()) {
        Log::Warning("Renderer: " + std::to_string(clips_.size()) + " clip rect(s) left pushed");
        clips_.clear();
        SetClip(std::nullopt);
    }
    inFrame_ = false;
    if (!recording_) {
        EndFrame();
        lastPresented_ = true;
        return;
    }
    recording_ = false;
    // ContentsLost reports a loss only once, so it is asked on every recorded frame and its answer
    // kept in redraw_ until a frame is drawn.
    if (ContentsLost()) redraw_ = true;
    lastPresented_ = redraw_ || !frame_.SameAs(presented_);
    if (!lastPresented_) return;
    redraw_ = false;
    Replay(frame_);
    // The frame just drawn becomes the one to compare with. Swapping instead of copying also lets
    // both recordings reuse their storage; the old contents are cleared at the next recorded
    // Begin.
    std::swap(frame_, presented_);
}

void MeshRenderer::Recording::Clear(int w, int h, Color c) {
    width = w;
    height = h;
    clear = c;
    vertices.clear();
    indices.clear();
    commands.clear();
}

// Byte for byte: any difference, even one that would draw the same pixels
// (-0 against 0), counts as a change, so a change is never missed.
bool MeshRenderer::Recording::SameAs(const Recording& other) const {
    const auto sameBytes = [](const auto& a, const auto& b) {
        // The empty case is tested first because memcmp must not be given null pointers, even for
        // zero bytes.
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    if (width != other.width || height != other.height) return false;
    if (std::memcmp(&clear, &other.clear, sizeof clear) != 0) return false;
    if (commands.size() != other.commands.size()) return false;
    // Commands are compared field by field, as padding and the storage of an unset clip hold no
    // dependable bytes. Textures are compared by handle, not by their pixels.
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& a = commands[i];
        const Command& b = other.commands[i];
        if (a.clipChange != b.clipChange || a.clip != b.clip || !(a.texture == b.texture) ||
            a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
            a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
            return false;
    }
    return sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
}

void MeshRenderer::Replay(const Recording& frame) {
    BeginFrame(frame.width, frame.height, frame.clear);
    for (const Command& command : frame.commands) {
        if (command.clipChange) {
            ApplyClip(command.clip);
            continue;
        }
        const auto vertices = frame.vertices.begin() + command.firstVertex;
        const auto indices = frame.indices.begin() + command.firstIndex;
        // Each mesh's indices count from its own first vertex, so a slice can be copied out
        // without adjusting them. The scratch mesh keeps its capacity from one command to the
        // next.
        replay_.vertices.assign(vertices, vertices + command.vertexCount);
        replay_.indices.assign(indices, indices + command.indexCount);
        DrawMesh(replay_, command.texture);
    }
    EndFrame();
}

void MeshRenderer::SetClip(const std::optional<PixelRect>& rect) {
    if (!recording_) {
        ApplyClip(rect);
        return;
    }
    Command command;
    command.clipChange = true;
    command.clip = rect;
    frame_.commands.push_back(command);
}

// Guards every draw and clip call. The warning is logged once in the renderer's lifetime, so a
// caller that keeps drawing outside a frame doesn't flood the log.
bool MeshRenderer::Drawing(const char* command) {
    if (inFrame_) return true;
    if (!warnedOutsideFrame_)
        Log::Warning(std::string("Renderer: ") + command + " outside a frame");
    warnedOutsideFrame_ = true;
    return false;
}

void MeshRenderer::Submit(const Mesh& mesh, TextureHandle texture) {
    if (mesh.Empty()) return;
    // A corner that is not a number (a division by zero upstream) drops the shape.
    for (const Vertex& v : mesh.vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return;
    }
    // The top of the stack is already the intersection of all pushed rects, so if it is empty
    // nothing can show.
    if (!clips_.empty() && clips_.back().Empty()) return;
    if (!recording_) {
        DrawMesh(mesh, texture);
        return;
    }
    Command command;
    command.texture = texture;
    // The offsets must be read before the mesh is appended. After a first quad of 4 vertices and 6
    // indices, the next mesh starts at vertex 4 and index 6.
    command.firstVertex = static_cast<uint32_t>(frame_.vertices.size());
    command.vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    command.firstIndex = static_cast<uint32_t>(frame_.indices.size());
    command.indexCount = static_cast<uint32_t>(mesh.indices.size());
    frame_.vertices.insert(frame_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    frame_.indices.insert(frame_.indices.end(), mesh.indices.begin(), mesh.indices.end());
    frame_.commands.push_back(command);
}

void MeshRenderer::DrawSolidQuad(const Quad& quad, Color color) {
    if (!Drawing("DrawSolidQuad")) return;
    Submit(MeshBuilder::ForQuad(quad, {}, color, color), {});
}

void MeshRenderer::DrawSolidTriangles(std::span<const Vector2> points, Color color) {
    if (!Drawing("DrawSolidTriangles")) return;
    Mesh mesh;
    // Rounds down to whole triangles: 8 points give 6, and the last two are ignored.
    const size_t count = points.size() / 3 * 3;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 p = points[i];
        // One bad point drops the whole batch, not just its own triangle.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        mesh.vertices.push_back({p, {0, 0}, color});
    }
    for (uint32_t i = 0; i + 2 < count; i += 3)
        mesh.AddTriangle(i, i + 1, i + 2);
    if (!mesh.Empty()) Submit(mesh, {});
}

void MeshRenderer::DrawTexturedQuad(const TexturedQuad& quad) {
    if (!Drawing("DrawTexturedQuad")) return;
    // An unknown texture draws nothing rather than a wrong image.
    if (textures_.Find(quad.texture) == nullptr) return;
    // Without a bottom tint both ends get the same colour, which gives a flat tint.
    const Color bottom = quad.bottomTint.value_or(quad.tint);
    Submit(MeshBuilder::ForQuad(quad.corners, quad.uv, quad.tint, bottom, quad.fill), quad.texture);
}

void MeshRenderer::DrawGradientQuad(const Quad& quad, Color top, Color bottom) {
    if (!Drawing("DrawGradientQuad")) return;
    Submit(MeshBuilder::ForQuad(quad, {}, top, bottom), {});
}

void MeshRenderer::DrawText(const FontKey& font, std::string_view utf8, const Quad& box,
                            Color color) {
    if (!Drawing("DrawText") || utf8.empty()) return;
    const std::string key = TextKey(fonts_, font, utf8);
    // Needed even when the texture is cached, because the layout and origin below place the quad.
    std::shared_ptr<const TextLine> line = fonts_.RenderLine(font, utf8);
    // Also guards the division by the layout width further down.
    if (line->image.Empty() || line->layout.width <= 0 || line->layout.height <= 0) return;
    TextureHandle texture;
    if (TextureHandle* cached = textTextures_.Find(key)) {
        texture = *cached;
    } else {
        texture = textTextures_.Put(key, textures_.Create(line->image));
    }
    // The image may reach past the layout box; map its own extent through
    // the box's frame so that glyphs keep their shape.
    const float w = static_cast<float>(line->layout.width);
    // With a layout width of 100, an origin of 5 and an image 112 wide, s runs from -0.05 to 1.07,
    // so the quad reaches past both sides of the box. Vertically the image spans exactly the box's
    // height.
    const float s0 = -line->originX / w;
    const float s1 = (line->image.Width() - line->originX) / w;
    const Quad imageQuad{{box.At(s0, 0), box.At(s1, 0), box.At(s1, 1), box.At(s0, 1)}};
    Submit(MeshBuilder::ForQuad(imageQuad, {}, color, color), texture);
}

void MeshRenderer::DrawText(const FontKey& font, std::string_view utf8, Vector2 topLeft,
                            Color color) {
    if (!Drawing("DrawText") || utf8.empty()) return;
    // Taking the box's size from the layout makes the stretch in the other overload one to one.
    const TextLayout layout = fonts_.RenderLine(font, utf8)->layout;
    DrawText(font, utf8,
             Quad::FromRect(topLeft.x, topLeft.y, static_cast<float>(layout.width),
                            static_cast<float>(layout.height)),
             color);
}

void MeshRenderer::DrawPolyline(std::span<const Vector2> points, float width, Color color) {
    if (!Drawing("DrawPolyline")) return;
    Submit(MeshBuilder::ForPolyline(points, width, color), {});
}

void MeshRenderer::PushClipRect(const PixelRect& rect) {
    if (!Drawing("PushClipRect")) return;
    // Storing the intersection means only the top entry ever has to be applied, and a pop restores
    // the outer clip without recomputing it.
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    SetClip(clips_.back());
}

void MeshRenderer::PopClipRect() {
    if (!Drawing("PopClipRect")) return;
    if (clips_.empty()) {
        Log::Warning("Renderer: PopClipRect without a pushed clip rect");
        return;
    }
    clips_.pop_back();
    SetClip(clips_.empty() ? std::nullopt : std::optional<PixelRect>(clips_.back()));
}

TextureHandle MeshRenderer::CreateTexture(Image pixels) {
    return textures_.Create(std::move(pixels));
}

TextureHandle MeshRenderer::LoadTexture(const std::string& path) {
    return textures_.Load(path);
}

std::optional<Vector2> MeshRenderer::TextureSize(TextureHandle texture) const {
    const Image* image = textures_.Find(texture);
    if (image == nullptr) return std::nullopt;
    return Vector2{static_cast<float>(image->Width()), static_cast<float>(image->Height())};
}

void MeshRenderer::ReleaseTexture(TextureHandle texture) {
    // An unknown or already released handle stops here, so the backend isn't told of it.
    if (textures_.Find(texture) == nullptr) return;
    textures_.Release(texture);
    OnTextureReleased(texture);
}

}  // namespace engine
