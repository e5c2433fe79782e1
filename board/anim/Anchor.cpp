/*
 * Sets up a corner piece for one of the four corner codes, then hides and restores its shadow
 * around the success animation. SetAnchorState scales the offset fields in place, so Revert has to
 * run before a piece is set up again. A colour is written only after the running tween on that
 * image is killed, except in UpdateColor, which leaves tweens alone.
 */
#include "board/anim/Anchor.h"

#include "board/anim/SucceedObj.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace {

void Show(engine::ui::Image* image, bool on) {
    if (image && image->gameObject()->activeSelf() != on) image->gameObject()->SetActive(on);
}

void SetSprite(engine::ui::Image* image, const std::string& sprite) {
    if (image && image->spritePath() != sprite) image->SetSpritePath(sprite);
}

}  // namespace

// Without this reset the scale would pile up: at scale 0.5 an offset_x of 14.13 becomes 7.065, and
// a second SetAnchorState would make it 3.5325.
void Anchor::Revert() {
    offset_x = kOffsetX;
    offset_y = kOffsetY;
    if (!anchorRect) return;
    anchorRect->SetSizeDelta(MydefaultSize);
    anchorRect->SetLocalEulerAngles({0, 0, 0});
}

void Anchor::SetAnchorState(int type, engine::Color imageColor, float offset, bool showFadeAnim) {
    const float s = SucceedObj::Scale();
    offset_x *= s;
    offset_y *= s;
    if (anchorRect) anchorRect->SetSizeDelta(MydefaultSize * s);
    const float c = kCorner * s;
    const float d = defaultSize * s;
    // At scale 1 with offset 0 this gives left -111.87, right 16.69, top 111.23 and bottom -16.05.
    // The offset argument is not scaled and shifts only the right and bottom positions.
    const float left = -(c - offset_x);
    const float right = d - (offset_x + offset);
    const float top = c - offset_y;
    const float bottom = -(d - (offset_y + offset));
    if (type < 1 || type > 4) {
        gameObject()->SetActive(false);
    } else {
        SetSprite(anchorImage, anchorImageSprite[type - 1]);
        if (anchorRect) {
            anchorRect->SetAnchoredPosition(
                {type == 1 || type == 3 ? left : right, type == 1 || type == 2 ? top : bottom});
        }
        const bool upper = type == 1 || type == 2;
        Show(HeightLightImage, upper);
        if (upper) {
            SetSprite(HeightLightImage, HeightLightImageSprite[type - 1]);
            if (HeightLightRect) {
                HeightLightRect->SetSizeDelta(
                    (type == 1 ? HeightLightdefaultSize : HeightLightdefaultSize2) * s);
            }
        }
        if (type != 4) Show(ShadowImage, type == 3);
        if (type == 3) SetSprite(ShadowImage, ShadowImageSprite[0]);
    }
    if (!anchorImage) return;
    engine::tw::Kill(anchorImage->gameObject()->id());
    if (!showFadeAnim) {
        anchorImage->color = imageColor;
        return;
    }
    // Starts clear and fades to full alpha, whatever alpha imageColor has.
    anchorImage->color = {imageColor.r, imageColor.g, imageColor.b, 0};
    engine::tw::DOFade(anchorImage, 1, SucceedObj::kFadeSeconds);
}

void Anchor::OnSuccessAnimPlay() {
    if (!ShadowImage) return;
    engine::tw::Kill(ShadowImage->gameObject()->id());
    ShadowImage->color = WordBlocksLetterLayout::emptyColor;
}

// Each call kills the fade and starts it again, so it may be called repeatedly.
void Anchor::OnSuccessAnimOver() {
    if (!ShadowImage) return;
    engine::tw::Kill(ShadowImage->gameObject()->id());
    engine::tw::DOColor(ShadowImage, SucceedObj::kShadowColor, SucceedObj::kShadowFadeSeconds);
}

void Anchor::UpdateColor(engine::Color color) {
    if (anchorImage) anchorImage->color = color;
}
