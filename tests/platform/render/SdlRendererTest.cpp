// The window backend needs a video driver: these tests run only when
// SDL_VIDEODRIVER names one (for example "dummy", or "x11" under Xvfb) and
// are skipped otherwise, so that a machine without a display passes.
#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"

namespace engine {
namespace {

// Opens a new window for each test. The renderer is declared after the fonts it was created with,
// so it is destroyed before them.
class SdlRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver == nullptr || std::string(driver).empty()) {
            GTEST_SKIP() << "SDL_VIDEODRIVER is not set";
        }
        renderer = SdlRenderer::Create(fonts, {"Tessaly test", 64, 48, true});
        // A driver can be named and still fail to open a window; that skips the test as well, so
        // the bodies may use renderer without a null check.
        if (!renderer) GTEST_SKIP() << "no window with driver " << driver;
    }

    FontLibrary fonts;
    std::unique_ptr<SdlRenderer> renderer;
};

// Uses plain TEST and not the fixture: ShowsOnADisplay is static and needs no window, so this runs
// even without a video driver.
TEST(SdlRendererDriverTest, OnlyADriverThatShowsTheWindowOrOneAskedForIsUsed) {
    struct Case {
        const char* driver;
        const char* requested;  // SDL_VIDEODRIVER
        bool used;
    };
    // Drivers that show nothing, such as "dummy", count only when requested by name: "dummy" with
    // an empty request is refused, "dummy" with "dummy" is accepted.
    const Case cases[] = {
        {"x11", "", true},          {"wayland", "", true},        {"KMSDRM", "", true},
        {"offscreen", "", false},   {"dummy", "", false},         {"evdev", "", false},
        {"", "", false},            {"dummy", "dummy", true},     {"offscreen", "offscreen", true},
        {"x11", "x11", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlRenderer::ShowsOnADisplay(c.driver, c.requested), c.used)
            << c.driver << " / " << c.requested;
    }
}

TEST_F(SdlRendererTest, OpensTheWindowWithTheGivenSize) {
    ASSERT_NE(renderer->Window(), nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(renderer->Window(), &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_STREQ(SDL_GetWindowTitle(renderer->Window()), "Tessaly test");
    EXPECT_TRUE(SDL_GetWindowFlags(renderer->Window()) & SDL_WINDOW_RESIZABLE);
    // On a high-density display the drawable area can have more pixels than the window has units,
    // hence at least and not equal.
    EXPECT_GE(renderer->DrawableSize().x, 64);
}

TEST_F(SdlRendererTest, DrawsTheCommandSetThroughGeometry) {
    const Vector2 size = renderer->DrawableSize();
    Image pixels(2, 2, {0, 255, 0, 255});
    const TextureHandle texture = renderer->CreateTexture(pixels);

    // The frame takes the drawable size, so that one drawing unit is one pixel and the coordinates
    // read back below match those drawn.
    renderer->Begin(static_cast<int>(size.x), static_cast<int>(size.y), {0, 0, 1, 1});
    renderer->DrawSolidQuad(Quad::FromRect(0, 0, 10, 10), {1, 0, 0, 1});
    // Half-transparent white over red leaves red at 255 and lifts green and blue from 0 to about
    // 128, which shows that blending is on.
    renderer->DrawSolidQuad(Quad::FromRect(0, 0, 10, 10), {1, 1, 1, 0.5f});
    TexturedQuad green;
    green.texture = texture;
    green.corners = Quad::FromRect(20, 0, 10, 10);
    renderer->DrawTexturedQuad(green);
    renderer->PushClipRect({40, 0, 5, 5});
    // The quad is 10 x 10 but the clip rect 5 x 5, so (42, 2) turns yellow while (42, 7) keeps the
    // blue background.
    renderer->DrawSolidQuad(Quad::FromRect(40, 0, 10, 10), {1, 1, 0, 1});
    renderer->PopClipRect();
    const std::vector<Vector2> line = {{0, 30}, {60, 30}};
    renderer->DrawPolyline(line, 4, Color::white());
    renderer->DrawText({"Sans", 12}, "Hi", Vector2{2, 34}, Color::white());
    // Read before End, because SDL leaves the back buffer undefined once a frame has been
    // presented.
    const std::optional<Image> frame = renderer->ReadPixels();
    renderer->End();

    ASSERT_TRUE(frame.has_value());
    // Allows a difference of 2 per channel for rounding in the driver's blending, and ignores
    // alpha.
    auto near = [](Rgba8 p, Rgba8 q) {
        return std::abs(p.r - q.r) <= 2 && std::abs(p.g - q.g) <= 2 && std::abs(p.b - q.b) <= 2;
    };
    EXPECT_TRUE(near(frame->At(5, 5), {255, 128, 128, 255}));
    EXPECT_TRUE(near(frame->At(25, 5), {0, 255, 0, 255}));
    EXPECT_TRUE(near(frame->At(42, 2), {255, 255, 0, 255}));
    EXPECT_TRUE(near(frame->At(42, 7), {0, 0, 255, 255}));  // clipped away
    // The line is 4 wide around y = 30 and so covers y from 28 to 32.
    EXPECT_TRUE(near(frame->At(30, 30), {255, 255, 255, 255}));
    EXPECT_TRUE(near(frame->At(60, 45), {0, 0, 255, 255}));
}

TEST_F(SdlRendererTest, ReleasedTexturesAreFreedAndNoLongerDrawn) {
    const TextureHandle texture = renderer->CreateTexture(Image(1, 1, {255, 255, 255, 255}));
    renderer->Begin(64, 48, Color::black());
    TexturedQuad quad;
    quad.texture = texture;
    quad.corners = Quad::FromRect(0, 0, 64, 48);
    // Draws once while the texture is alive, so that the release below concerns a texture already
    // in use.
    renderer->DrawTexturedQuad(quad);
    renderer->End();

    renderer->ReleaseTexture(texture);
    renderer->Begin(64, 48, Color::black());
    // The quad still holds the released handle. Drawing it must be harmless and leave the black
    // background.
    renderer->DrawTexturedQuad(quad);
    const std::optional<Image> frame = renderer->ReadPixels();
    renderer->End();
    ASSERT_TRUE(frame.has_value());
    // The point lies inside the quad, so a texture still drawn would give white, 255.
    EXPECT_EQ(frame->At(10, 10).r, 0);
}

}  // namespace
}  // namespace engine
