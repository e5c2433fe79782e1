#pragma once
// Draws into an SDL2 window through SDL_Renderer; every mesh goes through
// SDL_RenderGeometry. Window events are handled elsewhere: the window is
// exposed for that. Textures are uploaded on first use. With unchanged
// frames skipped (MeshRenderer), a window shown again, resized or with its
// contents lost gets its next frame drawn in full.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/MeshRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Tessaly";
    int width = 540;  // portrait by default
    int height = 960;
    bool resizable = true;
};

class SdlRenderer final : public MeshRenderer {
  public:
    // Opens the window; nothing (with a logged error) when SDL has no usable
    // video driver, when it has only an off-screen one that nobody asked for
    // (no display), or when the window or its renderer cannot be made.
    static std::unique_ptr<SdlRenderer> Create(FontLibrary& fonts,
                                               const WindowSettings& settings = {});
    ~SdlRenderer() override;

    // True when SDL's video driver `driver` shows windows to someone: any
    // driver named in SDL_VIDEODRIVER (`requested`), otherwise any but the
    // off-screen and dummy drivers.
    static bool ShowsOnADisplay(std::string_view driver, std::string_view requested);

    SDL_Window* Window() const { return window_; }
    // The window's size in drawable pixels (larger than its size in screen
    // units on high-density displays).
    Vector2 DrawableSize() const;
    // The pixels drawn in this frame so far; call between Begin and End
    // (after End the window's buffer has been presented and is undefined).
    std::optional<Image> ReadPixels() const;

  protected:
    void BeginFrame(int width, int height, Color clear) override;
    void EndFrame() override;
    void DrawMesh(const Mesh& mesh, TextureHandle texture) override;
    void ApplyClip(const std::optional<PixelRect>& rect) override;
    void OnTextureReleased(TextureHandle texture) override;
    bool ContentsLost() override;

  private:
    SdlRenderer(FontLibrary& fonts, SDL_Window* window, SDL_Renderer* renderer);
    // Asks for a full redraw when the window shows again, changes size or
    // loses its contents (SDL calls it for every event it queues).
    static int WatchEvents(void* self, SDL_Event* event);
    SDL_Texture* Upload(TextureHandle texture);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::atomic<bool> contentsLost_{false};
    std::unordered_map<uint32_t, SDL_Texture*> uploaded_;
};

}  // namespace engine
