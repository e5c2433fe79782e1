/*
 * Runs a frame in fixed steps: layout, collecting the draw list, then painting item by item. One
 * painter serves the whole pass, so its alpha is set anew before each item.
 */
#include "platform/ui/UiRenderer.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiDrawable.h"
#include "platform/ui/UiFonts.h"
#include "platform/view3d/WorldView.h"

namespace engine::ui {
namespace {

// Flips y and rounds outward, so partly covered pixels stay inside. At height 100, a clip from y
// 10.5 to 20.25 gives top 79 and bottom 90, 11 pixels high.
PixelRect ToPixelRect(const Rect& clip, int height) {
    const int left = int(std::floor(clip.xMin()));
    const int right = int(std::ceil(clip.xMax()));
    const int top = int(std::floor(height - clip.yMax()));
    const int bottom = int(std::ceil(height - clip.yMin()));
    return {left, top, right - left, bottom - top};
}

}  // namespace

void UiRenderer::RenderFrame(World& world, int width, int height, Color clear) {
    renderer_.Begin(width, height, clear);
    // The cameras' view of the world first (nothing without cameras), the
    // interface over it.
    WorldView::Draw(world, renderer_, width, height);
    Draw(world, width, height);
    renderer_.End();
}

void UiRenderer::Draw(World& world, int width, int height) {
    // Both layout steps must come before Collect, which computes the clip rects from the
    // transforms as they stand at that moment.
    Canvas::LayoutRootCanvases(world, width, height);
    LayoutRebuilder::RebuildAll(world);
    UiPainter painter(renderer_, textures_, width, height);
    for (const UiDrawItem& item : UiDrawList::Collect(world)) {
        if (!item.paint) continue;
        painter.SetAlpha(item.alpha);
        if (item.clip) {
            const PixelRect clip = ToPixelRect(*item.clip, height);
            // Nothing inside an empty clip could show, so the item is skipped before a clip is
            // pushed.
            if (clip.Empty()) continue;
            renderer_.PushClipRect(clip);
            item.drawable->Paint(painter);
            renderer_.PopClipRect();
        } else {
            item.drawable->Paint(painter);
        }
    }
}

bool RenderFrameToPng(World& world, int width, int height, const std::string& path, Color clear) {
    // Declared outside the block because the UiRenderer releases its textures through it when the
    // block ends. The image is saved after that, once the frame is finished.
    SoftwareRenderer renderer(UiFonts::Get());
    {
        UiRenderer ui(renderer);
        ui.RenderFrame(world, width, height, clear);
    }
    return renderer.SavePng(path);
}

}  // namespace engine::ui
