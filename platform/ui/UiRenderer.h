#pragma once
// Draws the world's interface through a renderer: lays out root canvases
// for the frame size and runs the layout components, then paints every
// drawable in draw order (UiDrawList) with its canvas-group alpha and mask
// clipping. Keeps the textures it made from sprites while it lives.
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/IRenderer.h"
#include "platform/ui/UiPainter.h"

namespace engine {
class World;
}

namespace engine::ui {

class UiRenderer {
  public:
    explicit UiRenderer(IRenderer& renderer) : renderer_(renderer), textures_(renderer) {}

    // One whole frame: Begin, the world's cameras, the interface, End.
    void RenderFrame(World& world, int width, int height, Color clear = Color::black());
    // The interface alone, between the caller's Begin and End.
    void Draw(World& world, int width, int height);

  private:
    IRenderer& renderer_;
    SpriteTextures textures_;
};

// Renders the world's interface with the software renderer and writes a PNG.
// Root canvases are laid out for this size (the next frame lays them out
// for the screen again). False (with a logged error) when writing fails.
bool RenderFrameToPng(World& world, int width, int height, const std::string& path,
                      Color clear = Color::black());

}  // namespace engine::ui
