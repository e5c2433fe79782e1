/*
 * Rasterises indexed triangles into an image in memory. BeginFrame makes a new image and opens the
 * clip to all of it; ApplyClip narrows the clip but keeps it within the frame, which holds
 * DrawTriangle's pixel loop inside the image. DrawMesh hands over complete index triples.
 * DrawTriangle decides coverage in integers, interpolates colours and texture coordinates in
 * floats, and blends each pixel over what is there, so later triangles lie on top.
 */
#include "platform/render/SoftwareRenderer.h"

#include <cmath>
#include <cstdint>

#include "platform/render/ImageFile.h"

namespace engine {

namespace {

constexpr int kSubpixelBits = 4;
constexpr int64_t kSubpixels = 1 << kSubpixelBits;

struct FixedPoint {
    int64_t x, y;
};

// Far beyond any frame, and small enough that edge products fit in 64 bits.
constexpr float kCoordinateLimit = 1 << 24;

bool Finite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Rounds to sixteenths of a pixel: 10.3 * 16 = 164.8 becomes 165, or 10.3125. Clamped values reach
// 2^28, so corner differences stay within 2^29 and their products within 2^58. The input must not
// be NaN, which the clamp would not reliably remove.
FixedPoint ToFixed(Vector2 p) {
    const float x = Mathf::Clamp(p.x, -kCoordinateLimit, kCoordinateLimit);
    const float y = Mathf::Clamp(p.y, -kCoordinateLimit, kCoordinateLimit);
    return {static_cast<int64_t>(std::lround(x * kSubpixels)),
            static_cast<int64_t>(std::lround(y * kSubpixels))};
}

// Twice the signed area of (a, b, p); positive when p lies to the side of
// a -> b that the triangle's interior is on after orientation.
int64_t Edge(FixedPoint a, FixedPoint b, FixedPoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Top-left rule: pixels exactly on a top or left edge belong to the
// triangle, those on other edges to its neighbour.
bool IsTopLeft(FixedPoint a, FixedPoint b) {
    const int64_t dy = b.y - a.y;
    const int64_t dx = b.x - a.x;
    // With positive area and y downward, corners run clockwise on screen: a left edge goes up (dy
    // < 0) and a top edge goes right.
    return dy < 0 || (dy == 0 && dx > 0);
}

uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return static_cast<uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f);
}

// ToByte's rounding undoes this division, so a byte passes through float unchanged: 200 becomes
// about 0.784, then 200 again.
float ToUnit(uint8_t v) {
    return v / 255.0f;
}

// Bilinear, clamped to the edges, weighted by alpha so that transparent
// texels do not darken their neighbours.
Color Sample(const Image& texture, Vector2 uv) {
    if (!Finite(uv)) return Color::clear();
    // The wider range does not alter the result, as texel indices are clamped to the edges below;
    // it keeps huge coordinates from overflowing the casts to int.
    uv = {Mathf::Clamp(uv.x, -1.0f, 2.0f), Mathf::Clamp(uv.y, -1.0f, 2.0f)};
    // Texel centres lie at half positions: in a picture 4 wide, u = 0.5 gives x = 1.5, an equal
    // mix of texels 1 and 2.
    const float x = uv.x * texture.Width() - 0.5f;
    const float y = uv.y * texture.Height() - 0.5f;
    const float fx0 = std::floor(x);
    const float fy0 = std::floor(y);
    const float tx = x - fx0;
    const float ty = y - fy0;
    const int x0 = static_cast<int>(fx0);
    const int y0 = static_cast<int>(fy0);
    float r = 0, g = 0, b = 0, a = 0;
    for (int k = 0; k < 4; ++k) {
        const int dx = k & 1;
        const int dy = k >> 1;
        const float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
        if (weight == 0) continue;
        const Rgba8 p = texture.At(Mathf::Clamp(x0 + dx, 0, texture.Width() - 1),
                                   Mathf::Clamp(y0 + dy, 0, texture.Height() - 1));
        const float w = weight * ToUnit(p.a);
        r += ToUnit(p.r) * w;
        g += ToUnit(p.g) * w;
        b += ToUnit(p.b) * w;
        a += w;
    }
    if (a <= 0) return Color::clear();
    // The sums are weighted by alpha, and dividing gives straight colour again. Half opaque red
    // and half transparent black sum to r = 0.5, a = 0.5, which gives full red at half alpha.
    return {r / a, g / a, b / a, a};
}

void BlendOver(Image& frame, int x, int y, Color source) {
    if (!(source.a > 0)) return;  // also NaN
    const float sa = std::min(source.a, 1.0f);
    const Rgba8 below = frame.At(x, y);
    const float da = ToUnit(below.a);
    // outA is at least sa, which is above 0 here, so the division in channel is defined. White at
    // alpha 0.5 over opaque black gives outA = 1 and channels of 0.5, stored as 128.
    const float outA = sa + da * (1 - sa);
    const float keep = da * (1 - sa);
    auto channel = [&](float s, uint8_t d) { return (s * sa + ToUnit(d) * keep) / outA; };
    frame.Set(x, y,
              {ToByte(channel(source.r, below.r)), ToByte(channel(source.g, below.g)),
               ToByte(channel(source.b, below.b)), ToByte(outA)});
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(FontLibrary& fonts) : MeshRenderer(fonts) {}

bool SoftwareRenderer::SavePng(const std::string& path) const {
    return SavePngFile(frame_, path);
}

void SoftwareRenderer::BeginFrame(int width, int height, Color clear) {
    frame_ =
        Image(width, height, {ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)});
    clip_ = {0, 0, width, height};
}

void SoftwareRenderer::ApplyClip(const std::optional<PixelRect>& rect) {
    const PixelRect whole{0, 0, frame_.Width(), frame_.Height()};
    // A rectangle wholly outside the frame leaves an empty clip, and DrawTriangle then returns at
    // once.
    clip_ = rect ? whole.Intersect(*rect) : whole;
}

void SoftwareRenderer::DrawMesh(const Mesh& mesh, TextureHandle texture) {
    const Image* image = texture.Valid() ? Textures().Find(texture) : nullptr;
    // Adding 2 to i, not subtracting it from the unsigned size, keeps an empty mesh from wrapping
    // round. One or two leftover indices are ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        DrawTriangle(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                     mesh.vertices[mesh.indices[i + 2]], image);
    }
}

void SoftwareRenderer::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                                    const Image* texture) {
    if (clip_.Empty() || (texture && texture->Empty())) return;
    if (!Finite(a.position) || !Finite(b.position) || !Finite(c.position)) return;
    const Vertex* v[3] = {&a, &b, &c};
    FixedPoint p[3] = {ToFixed(a.position), ToFixed(b.position), ToFixed(c.position)};
    int64_t area = Edge(p[0], p[1], p[2]);
    // A triangle without area covers nothing and would make inverseArea a division by zero.
    if (area == 0) return;
    if (area < 0) {
        // Either winding is drawn. Points and vertices are swapped together so that each corner
        // keeps its own colour and texture coordinates.
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
    }
    // Pixel bounds of the triangle within the clip rect (pixel centres at +0.5).
    const int64_t minX = std::min({p[0].x, p[1].x, p[2].x});
    const int64_t maxX = std::max({p[0].x, p[1].x, p[2].x});
    const int64_t minY = std::min({p[0].y, p[1].y, p[2].y});
    const int64_t maxY = std::max({p[0].y, p[1].y, p[2].y});
    // Division truncates towards zero, so -5 / 16 gives 0 although the point lies in pixel -1. The
    // extra pixel on each side covers this, and the edge tests reject what is outside.
    const int x0 = std::max<int64_t>(clip_.x, minX / kSubpixels - 1);
    const int x1 = std::min<int64_t>(clip_.Right() - 1, maxX / kSubpixels + 1);
    const int y0 = std::max<int64_t>(clip_.y, minY / kSubpixels - 1);
    const int y1 = std::min<int64_t>(clip_.Bottom() - 1, maxY / kSubpixels + 1);
    const bool topLeft[3] = {IsTopLeft(p[1], p[2]), IsTopLeft(p[2], p[0]), IsTopLeft(p[0], p[1])};
    const float inverseArea = 1.0f / static_cast<float>(area);
    // A flat colour is used as given, free of interpolation rounding.
    const bool flat = v[0]->color == v[1]->color && v[1]->color == v[2]->color;

    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Pixel 3 has its centre at 3 * 16 + 8 = 56 sixteenths, or 3.5.
            const FixedPoint centre{x * kSubpixels + kSubpixels / 2,
                                    y * kSubpixels + kSubpixels / 2};
            const int64_t w[3] = {Edge(p[1], p[2], centre), Edge(p[2], p[0], centre),
                                  Edge(p[0], p[1], centre)};
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k)
                inside = w[k] > 0 || (w[k] == 0 && topLeft[k]);
            if (!inside) continue;
            // w[0] belongs to the edge opposite corner 0, so its share of the area is that
            // corner's weight. The third weight is the remainder, which makes the sum 1.
            const float l0 = w[0] * inverseArea;
            const float l1 = w[1] * inverseArea;
            const float l2 = 1.0f - l0 - l1;
            Color color =
                flat ? v[0]->color : v[0]->color * l0 + v[1]->color * l1 + v[2]->color * l2;
            if (texture) {
                const Vector2 uv = v[0]->uv * l0 + v[1]->uv * l1 + v[2]->uv * l2;
                color = color * Sample(*texture, uv);
            }
            BlendOver(frame_, x, y, color);
        }
    }
}

}  // namespace engine
