/*
 * Saves and loads small pictures in a temporary folder and checks pixels, failures and log counts.
 * The fixture fills a sample image before each test; PNG tests write it with SavePngFile, while
 * the JPEG test makes its file with SDL_image directly. The last test goes through
 * SoftwareRenderer to show that a path maps to one texture handle until that handle is released.
 */
#include "platform/render/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ImageFileTest : public testing::Test {
  protected:
    void SetUp() override {
        for (int y = 0; y < sample.Height(); ++y) {
            for (int x = 0; x < sample.Width(); ++x) {
                // With x up to 4 and y up to 2 the values stay within a byte: red reaches 160,
                // green 120, and alpha falls to 135. No two pixels are alike, so swapped rows or
                // columns would show, and the varying alpha reveals a loss of transparency.
                sample.Set(x, y, {uint8_t(x * 40), uint8_t(y * 60), 200, uint8_t(255 - x * 30)});
            }
        }
    }
    std::string PathOf(const char* name) const { return (folder.Path() / name).string(); }

    testing_support::TempFolder folder;
    Image sample{5, 3};
};

TEST_F(ImageFileTest, PngRoundTripKeepsEveryByte) {
    ASSERT_TRUE(SavePngFile(sample, PathOf("sample.png")));
    const std::optional<Image> loaded = LoadImageFile(PathOf("sample.png"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, sample);
}

TEST_F(ImageFileTest, JpegLoads) {
    const Image grey(16, 16, {128, 128, 128, 255});
    // The surface borrows the pixels of grey and does not copy them, so grey must outlive it. The
    // const_cast is needed because SDL takes a non-const pointer.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(grey.Data()), 16, 16, 32,
                                           static_cast<int>(grey.Stride()), SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SaveJPG(surface, PathOf("grey.jpg").c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    const std::optional<Image> loaded = LoadImageFile(PathOf("grey.jpg"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 16);
    // JPEG is lossy, so the grey may come back slightly changed.
    EXPECT_NEAR(loaded->At(8, 8).g, 128, 3);
    // JPEG stores no alpha; the loader has to fill in opaque.
    EXPECT_EQ(loaded->At(8, 8).a, 255);
}

TEST_F(ImageFileTest, UnreadableFilesGiveNothing) {
    LogCapture log;
    EXPECT_FALSE(LoadImageFile(PathOf("missing.png")).has_value());
    std::FILE* junk = std::fopen(PathOf("junk.png").c_str(), "wb");
    std::fputs("not an image", junk);
    // Closing flushes the text to disk, so the load below meets a file with content that is no
    // picture, a different failure from a missing file.
    std::fclose(junk);
    EXPECT_FALSE(LoadImageFile(PathOf("junk.png")).has_value());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(ImageFileTest, FailedSaveReportsAndLeavesNoFile) {
    LogCapture log;
    EXPECT_FALSE(SavePngFile(sample, PathOf("no-such-folder/out.png")));
    // An image without pixels is refused, and no empty file may be left behind.
    EXPECT_FALSE(SavePngFile(Image(), PathOf("empty.png")));
    EXPECT_FALSE(fs::exists(PathOf("empty.png")));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(ImageFileTest, TexturesLoadOncePerPath) {
    ASSERT_TRUE(SavePngFile(sample, PathOf("sprite.png")));
    FontLibrary fonts;
    SoftwareRenderer renderer(fonts);
    const TextureHandle first = renderer.LoadTexture(PathOf("sprite.png"));
    ASSERT_TRUE(first.Valid());
    // The second load of the same path returns the existing handle.
    EXPECT_EQ(renderer.LoadTexture(PathOf("sprite.png")), first);
    EXPECT_EQ(renderer.TextureSize(first), (Vector2{5, 3}));

    // Released, the path loads anew under a new handle.
    renderer.ReleaseTexture(first);
    const TextureHandle again = renderer.LoadTexture(PathOf("sprite.png"));
    EXPECT_TRUE(again.Valid());
    // A new handle value keeps a stale copy of the old one from naming the new texture.
    EXPECT_NE(again, first);

    LogCapture log;
    EXPECT_FALSE(renderer.LoadTexture(PathOf("missing.png")).Valid());
}

}  // namespace
}  // namespace engine
