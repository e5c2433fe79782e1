/*
 * Turns an RGB pixel buffer into PNG bytes held in memory. EncodePng checks the dimensions, points
 * a row table into the image's own pixels and hands both to Encode, which drives libpng;
 * AppendBytes collects the output. The row table and output vector belong to EncodePng, outside
 * the frame that longjmp returns to, so they are released normally on failure as well.
 */
#include "tools/wallpapers/PngWriter.h"

#include <png.h>

namespace tools {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool Encode(const RgbImage& image, png_bytep* rows, std::vector<std::uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must come before the writing calls: an error in one of them jumps back here with a nonzero
    // value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendBytes, NoFlush);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    // The row pointers below rely on exactly width * height * 3 bytes, without row padding.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3) return {};
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    // libpng takes non-const row pointers, but writing only reads from them.
    auto* base = const_cast<png_bytep>(image.pixels.data());
    for (int y = 0; y < image.height; ++y) {
        rows[static_cast<std::size_t>(y)] = base + static_cast<std::size_t>(y) * image.width * 3;
    }
    std::vector<std::uint8_t> out;
    if (!Encode(image, rows.data(), &out)) return {};
    return out;
}

}  // namespace tools
