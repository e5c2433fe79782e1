// Renders one vector picture (SVG) to a PNG sprite of a given size:
//   tessaly_art <source.svg> <sprite.png> <width> <height>
// The picture's view box is fitted to the whole sprite. The folder of the
// sprite is made when missing. Exit status 1 on any failure, with the reason.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "tessaly_art: %s\n", message.c_str());
    return 1;
}

bool ParseSize(const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0 || value > 8192) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return Fail("usage: tessaly_art <source.svg> <sprite.png> <width> <height>");
    const std::string source = argv[1];
    const std::filesystem::path target = argv[2];
    int width = 0, height = 0;
    if (!ParseSize(argv[3], width) || !ParseSize(argv[4], height))
        return Fail("bad sprite size " + std::string(argv[3]) + " x " + argv[4]);

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(source.c_str(), &error);
    if (!handle) {
        const std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        return Fail("cannot read " + source + ": " + reason);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        const std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return Fail("cannot render " + source + ": " + reason);
    }
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Written under a temporary name and moved into place, so that a build
    // stopped half-way leaves no truncated sprite behind.
    const std::filesystem::path partial = target.string() + ".part";
    const cairo_status_t status = cairo_surface_write_to_png(surface, partial.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail("cannot write " + partial.string() + ": " + cairo_status_to_string(status));
    std::filesystem::rename(partial, target, ec);
    if (ec) return Fail("cannot move " + partial.string() + " into place: " + ec.message());
    return 0;
}
