// Draws one small scene with every command of the renderer into the
// software backend and compares the PNG byte for byte with the committed
// reference. After an intended change of the drawing, run the tests with
// TESSALY_UPDATE_REFERENCES=1 to rewrite the reference, and look at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/FontLibrary.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/ReferenceImage.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(TESSALY_TEST_DATA_DIR) / "render" / "scene.png";

using testing_support::ReadFile;

Image Checkerboard() {
    Image image(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool dark = ((x / 2) + (y / 2)) % 2 == 0;
            image.Set(x, y, dark ? Rgba8{40, 40, 160, 255} : Rgba8{240, 220, 80, 255});
        }
    }
    return image;
}

void DrawScene(IRenderer& renderer, TextureHandle texture) {
    renderer.Begin(240, 180, {0.12f, 0.12f, 0.16f, 1});

    // Translucent quads over each other.
    renderer.DrawSolidQuad(Quad::FromRect(10, 10, 50, 40), {0.9f, 0.1f, 0.1f, 1});
    renderer.DrawSolidQuad(Quad::FromRect(30, 25, 50, 40), {0.1f, 0.9f, 0.1f, 0.6f});
    renderer.DrawSolidQuad(Quad::FromRect(20, 40, 50, 30), {0.2f, 0.3f, 1, 0.4f});

    // A rotated, tinted textured quad.
    const Quad square = Quad::FromRect(100, 12, 48, 48);
    TexturedQuad turned;
    turned.texture = texture;
    turned.corners = square.Rotated(30, square.Center());
    turned.tint = {1, 1, 1, 0.9f};
    renderer.DrawTexturedQuad(turned);

    // Each fill method at a few amounts.
    struct FillCell {
        FillMethod method;
        int origin;
        bool clockwise;
    };
    const FillCell cells[] = {{FillMethod::Horizontal, 0, true},
                              {FillMethod::Vertical, 0, true},
                              {FillMethod::Radial360, 0, true},
                              {FillMethod::Radial360, 2, false}};
    const float amounts[] = {0.2f, 0.55f, 0.9f};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Quad cell = Quad::FromRect(170 + column * 22, 10 + row * 22, 18, 18);
            renderer.DrawSolidQuad(cell, {1, 1, 1, 0.15f});
            const ImageFill fill{cells[row].method, amounts[column], cells[row].origin,
                                 cells[row].clockwise};
            TexturedQuad filled;
            filled.texture = texture;
            filled.corners = cell;
            filled.fill = fill;
            renderer.DrawTexturedQuad(filled);
        }
    }

    // A two-colour gradient block, and a textured quad with a gradient tint.
    renderer.DrawGradientQuad(Quad::FromRect(10, 90, 40, 40), {1, 0.6f, 0.2f, 1},
                              {0.6f, 0.1f, 0.5f, 1});
    TexturedQuad shaded;
    shaded.texture = texture;
    shaded.corners = Quad::FromRect(56, 90, 40, 40);
    shaded.bottomTint = Color{0.2f, 0.2f, 0.2f, 0.5f};
    renderer.DrawTexturedQuad(shaded);

    // A polyline.
    const std::vector<Vector2> line = {{105, 125}, {125, 95}, {145, 125}, {165, 95}};
    renderer.DrawPolyline(line, 5, {0.3f, 0.9f, 1, 0.8f});

    // A clip rect cutting a larger quad and a nested one cutting it further.
    renderer.PushClipRect({178, 98, 44, 34});
    renderer.DrawSolidQuad(Quad::FromRect(182, 97, 36, 36).Rotated(25, {200, 115}),
                           {1, 0.85f, 0.3f, 1});
    renderer.PushClipRect({200, 110, 40, 40});
    renderer.DrawSolidQuad(Quad::FromRect(170, 90, 70, 70), {0.1f, 0.1f, 0.1f, 0.5f});
    renderer.PopClipRect();
    renderer.PopClipRect();

    // A short text, once plain and once turned.
    const FontKey font{"Sans", 18};
    renderer.DrawText(font, "Tessaly ÄjW", Vector2{10, 145}, Color::white());
    const Quad box = Quad::FromRect(130, 140, 60, 20);
    renderer.DrawText(font, "Word", box.Rotated(-10, box.Center()), {1, 0.8f, 0.2f, 1});

    renderer.End();
}

class RenderSceneTest : public testing::Test {
  protected:
    bool Draw(const std::string& path) {
        SoftwareRenderer renderer(fonts);
        DrawScene(renderer, renderer.CreateTexture(Checkerboard()));
        return renderer.SavePng(path);
    }
    fs::path Render(const std::string& name) {
        const fs::path path = folder.Path() / name;
        EXPECT_TRUE(Draw(path.string()));
        return path;
    }

    FontLibrary fonts;
    testing_support::TempFolder folder;
};

TEST_F(RenderSceneTest, MatchesTheReferenceByteForByte) {
    if (!fonts.HasFamily("Sans")) GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is missing";
    EXPECT_TRUE(testing_support::DrawingMatchesReference(
        kReference, [this](const std::string& png) { return Draw(png); }));
}

TEST_F(RenderSceneTest, SameDrawingGivesSameBytes) {
    const std::string first = ReadFile(Render("first.png"));
    const std::string second = ReadFile(Render("second.png"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
}

}  // namespace
}  // namespace engine
