#include "platform/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/render/FontLibrary.h"

namespace engine {
namespace {

class SoftwareRendererTest : public testing::Test {
  protected:
    static TexturedQuad Textured(TextureHandle texture, const Quad& corners,
                                 Color tint = Color::white()) {
        TexturedQuad quad;
        quad.texture = texture;
        quad.corners = corners;
        quad.tint = tint;
        return quad;
    }

    Rgba8 Pixel(int x, int y) const { return renderer.Frame().At(x, y); }

    FontLibrary fonts;
    SoftwareRenderer renderer{fonts};
};

struct BlendCase {
    const char* name;
    Color clear;
    Color first;
    Color second;  // drawn over `first`
    Rgba8 expected;
};

class BlendTest : public SoftwareRendererTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, StraightAlphaOver) {
    const BlendCase& c = GetParam();
    renderer.Begin(4, 4, c.clear);
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 4, 4), c.first);
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 4, 4), c.second);
    renderer.End();
    EXPECT_EQ(Pixel(1, 1), c.expected);
    EXPECT_EQ(Pixel(3, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, BlendTest,
    testing::Values(
        BlendCase{"OpaqueCovers", {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 255, 0, 255}},
        BlendCase{
            "HalfOverOpaque", {0, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},
        // Over a transparent frame the colour stays pure: straight alpha.
        BlendCase{"HalfOverNothing", {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0.5f}, {255, 0, 0, 128}},
        // 0.5 over 0.6: alpha 0.8; red weight 0.5 / 0.8, blue 0.3 / 0.8.
        BlendCase{
            "HalfOverPart", {0, 0, 0, 0}, {0, 0, 1, 0.6f}, {1, 0, 0, 0.5f}, {159, 0, 96, 204}},
        BlendCase{"InvisibleChangesNothing",
                  {0.2f, 0.4f, 0.6f, 1},
                  {0, 0, 0, 0},
                  {1, 1, 1, 0},
                  {51, 102, 153, 255}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SoftwareRendererTest, SharedDiagonalIsBlendedOnce) {
    renderer.Begin(16, 16, Color::black());
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 16, 16).Rotated(10, {8, 8}), {1, 1, 1, 0.5f});
    renderer.End();
    // Every covered pixel got exactly one half-white layer, none two.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const uint8_t r = Pixel(x, y).r;
            EXPECT_TRUE(r == 0 || r == 128) << x << "," << y << " = " << int(r);
        }
    }
}

TEST_F(SoftwareRendererTest, AdjacentQuadsLeaveNoGapAndNoOverlap) {
    renderer.Begin(10, 4, Color::clear());
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 4.5f, 4), {1, 1, 1, 0.5f});
    renderer.DrawSolidQuad(Quad::FromRect(4.5f, 0, 5.5f, 4), {1, 1, 1, 0.5f});
    renderer.End();
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(Pixel(x, 2).a, 128) << x;
}

TEST_F(SoftwareRendererTest, ClipRectsNestAndPop) {
    renderer.Begin(10, 10, Color::black());
    renderer.PushClipRect({2, 2, 6, 6});
    renderer.PushClipRect({4, 0, 10, 5});  // meets the first in x 4..7, y 2..4
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 10, 10), Color::white());
    renderer.PopClipRect();
    renderer.DrawSolidQuad(Quad::FromRect(0, 9, 10, 1), Color::white());  // outside the first
    renderer.PopClipRect();
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 1, 1), Color::white());
    renderer.End();

    int lit = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            lit += Pixel(x, y).r == 255;
    }
    EXPECT_EQ(lit, 4 * 3 + 1);
    EXPECT_EQ(Pixel(4, 2).r, 255);
    EXPECT_EQ(Pixel(7, 4).r, 255);
    EXPECT_EQ(Pixel(3, 3).r, 0);
    EXPECT_EQ(Pixel(4, 5).r, 0);
    EXPECT_EQ(Pixel(0, 0).r, 255);
}

TEST_F(SoftwareRendererTest, UnbalancedClipsAreForgivenWithAWarning) {
    LogCapture log;
    renderer.Begin(4, 4, Color::black());
    renderer.PopClipRect();
    renderer.PushClipRect({0, 0, 1, 1});
    renderer.End();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    // The next frame starts unclipped.
    renderer.Begin(4, 4, Color::black());
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 4, 4), Color::white());
    renderer.End();
    EXPECT_EQ(Pixel(3, 3).r, 255);
}

TEST_F(SoftwareRendererTest, TextureIsTintedAndSampledAtTexelCentres) {
    Image pixels(2, 1);
    pixels.Set(0, 0, {255, 0, 0, 255});
    pixels.Set(1, 0, {255, 255, 255, 128});
    const TextureHandle texture = renderer.CreateTexture(pixels);
    renderer.Begin(4, 2, Color::black());
    renderer.DrawTexturedQuad(Textured(texture, Quad::FromRect(0, 0, 2, 1)));
    renderer.DrawTexturedQuad(Textured(texture, Quad::FromRect(0, 1, 2, 1), {0, 1, 0, 1}));
    renderer.End();
    EXPECT_EQ(Pixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(1, 0), (Rgba8{128, 128, 128, 255}));
    EXPECT_EQ(Pixel(0, 1), (Rgba8{0, 0, 0, 255}));  // red tinted green is black
    EXPECT_EQ(Pixel(1, 1), (Rgba8{0, 128, 0, 255}));
    EXPECT_EQ(Pixel(2, 0), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SoftwareRendererTest, GradientRunsFromTopToBottom) {
    renderer.Begin(1, 4, Color::black());
    renderer.DrawGradientQuad(Quad::FromRect(0, 0, 1, 4), {1, 0, 0, 1}, {0, 0, 1, 1});
    renderer.End();
    // Pixel centres at y = 0.5 .. 3.5 of 4.
    EXPECT_EQ(Pixel(0, 0), (Rgba8{223, 0, 32, 255}));
    EXPECT_EQ(Pixel(0, 3), (Rgba8{32, 0, 223, 255}));
}

TEST_F(SoftwareRendererTest, UnknownOrReleasedTextureDrawsNothing) {
    const TextureHandle texture = renderer.CreateTexture(Image(1, 1, {255, 255, 255, 255}));
    EXPECT_EQ(renderer.TextureSize(texture), (Vector2{1, 1}));
    renderer.ReleaseTexture(texture);
    EXPECT_FALSE(renderer.TextureSize(texture).has_value());
    const TextureHandle next = renderer.CreateTexture(Image(1, 1, {255, 255, 255, 255}));
    EXPECT_NE(next, texture);

    renderer.Begin(2, 2, Color::black());
    renderer.DrawTexturedQuad(Textured(texture, Quad::FromRect(0, 0, 2, 2)));
    renderer.DrawTexturedQuad(Textured(TextureHandle{}, Quad::FromRect(0, 0, 2, 2)));
    renderer.End();
    EXPECT_EQ(Pixel(1, 1), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SoftwareRendererTest, DrawingOutsideAFrameIsIgnored) {
    LogCapture log;
    renderer.Begin(2, 2, Color::black());
    renderer.End();
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 2, 2), Color::white());
    EXPECT_EQ(Pixel(0, 0).r, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside a frame"));
}

TEST_F(SoftwareRendererTest, WildCoordinatesAreClippedOrDropped) {
    renderer.Begin(4, 4, Color::black());
    renderer.DrawSolidQuad(Quad::FromRect(-100, -100, 102, 1000), Color::white());
    renderer.DrawSolidQuad(Quad::FromRect(1e6f, 1e6f, 10, 10), Color::white());
    renderer.DrawSolidQuad(Quad::FromRect(-1e30f, -1e30f, 2e30f, 2e30f), {0, 0, 1, 1});
    renderer.DrawSolidQuad(Quad::FromRect(NAN, 0, 4, 4), Color::white());
    renderer.DrawSolidQuad(Quad::FromRect(0, 0, 4, 4), {NAN, NAN, NAN, NAN});
    renderer.End();
    EXPECT_EQ(Pixel(1, 3), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(2, 0), (Rgba8{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
