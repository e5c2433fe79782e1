/*
 * Reads image files into RGBA8 buffers through SDL and writes such buffers as PNG through libpng.
 * Loading decodes, converts to one pixel format and copies row by row; saving opens the file, lets
 * libpng write it and keeps it only if both writing and closing succeed.
 */
#include "platform/render/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

std::optional<Image> LoadImageFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Warning("Cannot load image \"" + path + "\": " + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 names the byte order r, g, b, a in memory on any endianness, which is the layout
    // Image uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Warning("Cannot convert image \"" + path + "\": " + SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded, so pitch can exceed width * 4; copying row by row drops the
        // padding.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(image.Data() + y * image.Stride(), row, image.Stride());
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

namespace {

// Runs libpng over an open file; false on any libpng error.
bool WritePng(const Image& image, FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        // libpng takes non-const row pointers, but writing only reads from them.
        rows[y] = const_cast<png_bytep>(image.Data() + y * image.Stride());
    }
    // With no error handler given, libpng reports errors by jumping back here. The rows vector is
    // built before this point, so a jump neither skips its destructor nor leaves its contents
    // indeterminate.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Fixed settings: no time or text chunks, one compression level and one
    // filter choice, so that equal pixels give equal files.
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool SavePngFile(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("Cannot save an empty image as \"" + path + "\"");
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Log::Error("Cannot open \"" + path + "\" for writing: " + std::strerror(errno));
        return false;
    }
    const bool written = WritePng(image, file);
    // Closing flushes buffered bytes, so a full disk may show up only here. The file is closed
    // whether or not writing succeeded.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    Log::Error("Cannot write PNG \"" + path + "\"");
    return false;
}

}  // namespace engine
