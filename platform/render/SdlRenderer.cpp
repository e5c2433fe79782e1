/*
 * Opens a window and turns meshes into SDL_RenderGeometry calls. Create brings up the video
 * subsystem, the window and the renderer in that order, and the destructor takes them down in
 * reverse. BeginFrame clears the output and sets the scale under which the frame's clips and
 * meshes are then placed; EndFrame presents. Images are copied into SDL textures by the first mesh
 * that needs them and kept by handle id until released. An event watch raises a flag, which
 * ContentsLost reports once and lowers.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

namespace {

Uint8 ToByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The cap at 1
    // holds the largest value at 255.5, which the cast cuts to 255.
    return static_cast<Uint8>(std::min(v, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace

bool SdlRenderer::ShowsOnADisplay(std::string_view driver, std::string_view requested) {
    if (driver.empty()) return false;
    // A driver asked for by name is used as asked (tests run the window
    // backend on "dummy"); the off-screen drivers SDL falls back to on its
    // own draw where nobody sees it.
    if (!requested.empty()) return true;
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(FontLibrary& fonts,
                                                 const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // Both calls may give null, which a string_view must not be built from. An unset variable and
    // an empty one both count as no driver asked for.
    if (!ShowsOnADisplay(driver ? driver : "", requested ? requested : "")) {
        Log::Error(std::string("No display to show a window on (SDL fell back to its '") +
                   (driver ? driver : "") + "' video driver)");
        // SDL counts the starts of a subsystem, so each failure after the start has to give its
        // own one back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (window == nullptr) {
        // The error text is read before the cleanup, whose own SDL calls could replace it.
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Vertical sync is a preference: without a renderer that offers it, any renderer SDL can make
    // will do.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        Log::Error(std::string("Cannot create the window's renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Meshes without a texture use the renderer's blend mode, which starts as none, so translucent
    // plain colours need this. Textured meshes use the mode Upload sets on the texture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(fonts, window, renderer));
}

SdlRenderer::SdlRenderer(FontLibrary& fonts, SDL_Window* window, SDL_Renderer* renderer)
    : MeshRenderer(fonts), window_(window), renderer_(renderer) {
    // SDL keeps the bare pointer, so the object must stay at this address until the destructor
    // removes the watch with the same function and pointer pair.
    SDL_AddEventWatch(&SdlRenderer::WatchEvents, this);
}

// SDL runs a watch on whichever thread adds the event, which is why the flag is atomic. The return
// value of a watch is ignored.
int SdlRenderer::WatchEvents(void* self, SDL_Event* event) {
    auto* renderer = static_cast<SdlRenderer*>(self);
    bool lost = event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET;
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                lost = true;
                break;
            default:
                break;
        }
    }
    if (lost) renderer->contentsLost_ = true;
    return 0;
}

SdlRenderer::~SdlRenderer() {
    // The watch goes first so that no event reaches an object being torn down. Textures go before
    // the renderer, because destroying it frees them too and would leave dangling pointers in the
    // map.
    SDL_DelEventWatch(&SdlRenderer::WatchEvents, this);
    for (auto& [id, texture] : uploaded_)
        SDL_DestroyTexture(texture);
    uploaded_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlRenderer::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Image> SdlRenderer::ReadPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    Image image(w, h);
    // Read the whole output, whatever scale and clip are in force.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect clip;
    // With clipping off SDL reports an empty rectangle, so whether a clip was on has to be
    // remembered separately.
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                                           static_cast<int>(image.Stride())) == 0;
    // The scale is restored before the clip because SDL converts a clip rectangle with the scale
    // in force at the call.
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!read) {
        Log::Error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

bool SdlRenderer::ContentsLost() {
    // Reading and clearing in one step keeps an event that arrives in between from being lost.
    return contentsLost_.exchange(false);
}

void SdlRenderer::BeginFrame(int width, int height, Color clear) {
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // The frame's pixels are stretched over the window's drawable area.
    const Vector2 output = DrawableSize();
    // A 540 wide frame on a 1080 wide output gets scale 2, so a vertex at x = 100 lands on output
    // pixel 200. Width and height must not be 0.
    SDL_RenderSetScale(renderer_, output.x / width, output.y / height);
}

void SdlRenderer::EndFrame() {
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::ApplyClip(const std::optional<PixelRect>& rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Only a null pointer turns clipping off; an empty rectangle remains a clip. Negative sizes
    // are raised to 0 first.
    const SDL_Rect r{rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Failures are not remembered, so the next mesh with the same handle tries again.
SDL_Texture* SdlRenderer::Upload(TextureHandle texture) {
    if (auto found = uploaded_.find(texture.id); found != uploaded_.end()) return found->second;
    const Image* image = Textures().Find(texture);
    if (image == nullptr || image->Empty()) return nullptr;
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          image->Width(), image->Height());
    if (uploaded == nullptr) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(uploaded, nullptr, image->Data(), static_cast<int>(image->Stride()));
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    uploaded_.emplace(texture.id, uploaded);
    return uploaded;
}

void SdlRenderer::OnTextureReleased(TextureHandle texture) {
    auto found = uploaded_.find(texture.id);
    // A texture that no mesh has drawn yet has no SDL copy to destroy.
    if (found == uploaded_.end()) return;
    SDL_DestroyTexture(found->second);
    uploaded_.erase(found);
}

void SdlRenderer::DrawMesh(const Mesh& mesh, TextureHandle texture) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture.Valid()) {
        sdlTexture = Upload(texture);
        // A valid handle without a usable texture skips the mesh, while an invalid handle means a
        // mesh of plain vertex colours.
        if (sdlTexture == nullptr) return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    // SDL takes int indices and its own vertex layout with byte colours, hence both copies.
    std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        Log::Warning(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    }
}

}  // namespace engine
