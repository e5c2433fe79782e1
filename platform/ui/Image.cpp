/*
 * Draws one quad for the object, or a set of parts for a sliced sprite, and reports the sprite's
 * size to layout. The size queries, DrawnRect and Paint all go through sprite(), so whichever runs
 * first may trigger the load. Paint works out corners, tint and fill, then draws the quad or hands
 * it to PaintSliced as the template for each part.
 */
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/render/NineSlice.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UiPainter.h"

namespace engine::ui {

const Sprite* Image::sprite() const {
    // loadTried_ is set before loading, so a path that yields nothing is tried once and not on
    // every paint. Both setters reset it.
    if (!sprite_ && !loadTried_ && !spritePath_.empty()) {
        loadTried_ = true;
        sprite_ = Sprite::Load(spritePath_);
    }
    return sprite_.get();
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Without this, setting a null sprite would make sprite() load the old path again.
    spritePath_.clear();
    loadTried_ = false;
}

void Image::SetSpritePath(std::string resourcePath) {
    sprite_.reset();
    spritePath_ = std::move(resourcePath);
    loadTried_ = false;
}

void Image::SetNativeSize() {
    const Sprite* s = sprite();
    if (!s) return;
    // The anchors are brought together first so that the size delta stands for the whole size.
    transform()->SetAnchorMax(transform()->anchorMin());
    transform()->SetSizeDelta(s->size());
}

float Image::PreferredWidth() const {
    const Sprite* s = sprite();
    return s ? s->size().x : 0;
}

float Image::PreferredHeight() const {
    const Sprite* s = sprite();
    return s ? s->size().y : 0;
}

Rect Image::DrawnRect() const {
    const Rect r = transform()->rect();
    const Sprite* s = sprite();
    // Sizes of zero would make the divisions below meaningless, so the plain rect is returned.
    if (!preserveAspect || !s || s->size().x <= 0 || s->size().y <= 0 || r.height <= 0) return r;
    const float spriteAspect = s->size().x / s->size().y;
    const float rectAspect = r.width / r.height;
    const Vector2 pivot = transform()->pivot();
    Rect fitted = r;
    // The pivot decides where the left-over room goes. A 200 by 100 sprite in a 100 by 100 rect
    // becomes 50 high and, with pivot.y at 0.5, moves up by 25.
    if (spriteAspect > rectAspect) {
        fitted.height = r.width / spriteAspect;
        fitted.y += (r.height - fitted.height) * pivot.y;
    } else {
        fitted.width = r.height * spriteAspect;
        fitted.x += (r.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void Image::Paint(UiPainter& painter) {
    Color c = color * tint;
    c.a *= painter.alpha();
    if (c.a <= 0) return;
    // This return and the alpha one come before sprite(), so an image that shows nothing does not
    // load its sprite here.
    if (type == ImageType::Filled && fillAmount <= 0) return;
    const Sprite* s = sprite();
    TexturedQuad quad;
    quad.texture = s ? painter.textures().Of(*s) : painter.textures().White();
    quad.corners = painter.QuadOf(*transform(), DrawnRect());
    quad.tint = c;
    if (const auto* gradient = gameObject()->GetComponent<UIGradient>();
        gradient && gradient->enabled()) {
        // The gradient multiplies the tint. A set bottomTint is also how PaintSliced knows there
        // is a gradient to spread.
        quad.tint = c * gradient->color1;
        quad.bottomTint = c * gradient->color2;
    }
    if (type == ImageType::Filled) {
        quad.fill = ImageFill{fillMethod, fillAmount, fillOrigin, fillClockwise};
    }
    // PaintSliced dereferences the sprite, so it must be entered only with one present.
    if (type == ImageType::Sliced && s && !s->border().IsZero()) {
        PaintSliced(painter, quad);
        return;
    }
    painter.renderer().DrawTexturedQuad(quad);
}

void Image::PaintSliced(UiPainter& painter, const TexturedQuad& whole) {
    const Sprite& s = *sprite();
    // Parts cover the full rect rather than DrawnRect, so preserveAspect does not affect a sliced
    // image.
    const Rect r = transform()->rect();
    for (const SlicePart& part : NineSlice(r, s.size(), s.border(), borderScale)) {
        TexturedQuad quad = whole;
        quad.corners = painter.QuadOf(*transform(), part.rect);
        quad.uv = part.uv;
        // Fractions run down from the top edge: in a rect from 0 to 100, a part from 60 to 80 gets
        // top 0.2 and bottom 0.4.
        if (whole.bottomTint && r.height > 0) {
            // The gradient runs over the whole rect, not each part.
            const float top = (r.yMax() - part.rect.yMax()) / r.height;
            const float bottom = (r.yMax() - part.rect.yMin()) / r.height;
            quad.tint = Color::Lerp(whole.tint, *whole.bottomTint, top);
            quad.bottomTint = Color::Lerp(whole.tint, *whole.bottomTint, bottom);
        }
        painter.renderer().DrawTexturedQuad(quad);
    }
}

}  // namespace engine::ui
