/*
 * Turns sprites into renderer textures, one per sprite id, and local rects into frame quads. The
 * cache releases its textures in the destructor, so the renderer must outlive it.
 */
#include "platform/ui/UiPainter.h"

#include <cmath>

#include "platform/ui/Sprite.h"

namespace engine::ui {

SpriteTextures::~SpriteTextures() {
    for (auto& [id, handle] : bySprite_)
        renderer_.ReleaseTexture(handle);
    if (white_.Valid()) renderer_.ReleaseTexture(white_);
}

// Pixels are read only on the first call for an id; later calls return the stored handle.
TextureHandle SpriteTextures::Of(const Sprite& sprite) {
    if (auto it = bySprite_.find(sprite.id()); it != bySprite_.end()) return it->second;
    const TextureHandle handle = renderer_.CreateTexture(sprite.pixels());
    bySprite_[sprite.id()] = handle;
    return handle;
}

TextureHandle SpriteTextures::White() {
    if (!white_.Valid())
        white_ = renderer_.CreateTexture(engine::Image(1, 1, {255, 255, 255, 255}));
    return white_;
}

// Corners go clockwise as seen on screen for an unturned, unmirrored rect. World y points up, so
// yMax is the top edge.
Quad UiPainter::QuadOf(const Transform& t, const Rect& local) const {
    const Affine2D m = t.localToWorld();
    Quad q;
    q.corners[0] = ToPixel(m.Apply({local.xMin(), local.yMax()}));
    q.corners[1] = ToPixel(m.Apply({local.xMax(), local.yMax()}));
    q.corners[2] = ToPixel(m.Apply({local.xMax(), local.yMin()}));
    q.corners[3] = ToPixel(m.Apply({local.xMin(), local.yMin()}));
    return q;
}

float UiPainter::WorldScale(const Transform& t) {
    const Affine2D m = t.localToWorld();
    // The square root of the area scale: 2 by 8 gives 4. The absolute value keeps a mirrored
    // transform, whose determinant is negative, from giving NaN.
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

}  // namespace engine::ui
