/*
 * Sizes, places, colours and shades one bridge between two blocks of a word. After Revert,
 * SetSucceedObjState sets it up for its side and records its shadow case in ShadowType;
 * ResetShadow and ResetShadowByOther then read that value to drop shadows or swap the picture
 * beside corner pieces. The OnSuccessAnim methods blank the down shadow for the success animation
 * and bring it back afterwards.
 */
#include "board/anim/SucceedObj.h"

#include <algorithm>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"

namespace {

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void SetSize(engine::Transform* rect, engine::Vector2 size) {
    if (rect) rect->SetSizeDelta(size);
}

}  // namespace

// A letter size of 65 gives 0.5, which halves every size and offset below.
float SucceedObj::Scale() {
    return WordBlocksLetterLayout::letterSize / WordBlocksLetterLayout::kReferenceLetterSize;
}

void SucceedObj::Show(engine::ui::Image* image, bool on) {
    if (image && image->gameObject()->activeSelf() != on) image->gameObject()->SetActive(on);
}

void SucceedObj::SetSprite(engine::ui::Image* image, const std::string& sprite) {
    if (image && image->spritePath() != sprite) image->SetSpritePath(sprite);
}

void SucceedObj::Paint(engine::ui::Image* image, engine::Color color, bool showFadeAnim) {
    if (!image) return;
    // A fade still running on this image would go on writing its alpha over the colour set here.
    engine::tw::Kill(image->gameObject()->id());
    // Drawn in the shade of its blocks (WordBlocksLetter::SetBackground).
    image->tint = style::ShadeForWhiteText(color, WordBlocksLetter::kLetterContrast);
    if (!showFadeAnim) {
        image->color = color;
        return;
    }
    image->color = {color.r, color.g, color.b, 0};
    // The fade ends at alpha 1 whatever the colour's own alpha; the immediate path above keeps
    // that alpha.
    engine::tw::DOFade(image, 1, kFadeSeconds);
}

void SucceedObj::FadeIn(engine::ui::Image* image, engine::Color color, float seconds) {
    if (!image) return;
    engine::tw::Kill(image->gameObject()->id());
    image->color = {color.r, color.g, color.b, 0};
    engine::tw::DOColor(image, color, seconds);
}

// Must run before SetSucceedObjState, which mostly switches shadows on and relies on finding them
// off and ShadowType at -1. The size set here is unscaled; SetSucceedObjState applies the scale.
void SucceedObj::Revert() {
    SetSize(SucceedRect, defaultSized);
    ShadowType = -1;
    Show(UpShadow, false);
    Show(DownShadow, false);
    Show(HeightLightImage, false);
    SetSprite(DownShadow, shadowSprite[1]);
    IsSpecial = false;
    sucType = 0;
}

void SucceedObj::SetSucceedObjState(int type, engine::Color imageColor, bool showFadeAnim,
                                    const std::vector<int>& posList) {
    const float s = Scale();
    SetSize(UpShadowRect, UpShadowSized * s);
    SetSize(DownShadowRect, DownShadowSized * s);
    SetSize(HeightLightRect, HeightLightSized * s);
    const bool vertical = type == 1 || type == 2;
    const bool horizontal = type == 3 || type == 4;
    if (!vertical && !horizontal) {
        // Any side code outside 1 to 4 hides the whole piece; the painting below still runs on it.
        gameObject()->SetActive(false);
    } else {
        SetSprite(DownShadow, shadowSprite[vertical ? 0 : 1]);
        SetSize(SucceedRect, (vertical ? defaultSized2 : defaultSized) * s);
        SetSprite(SucceedImage, SucceedImageSprite[vertical ? 1 : 0]);
        PlacePicture(vertical, s);
        if (SucceedRect) {
            SucceedRect->SetLocalEulerAngles({0, 0, 0});
            // The offset is half the reference block, so the bridge is centred on the block's
            // edge: at scale 0.5, type 1 sits at (0, 32.5) and type 3 at (-32.5, 0).
            const float d = kOffset * s;
            SucceedRect->SetAnchoredPosition(type == 1   ? engine::Vector2{0, d}
                                             : type == 2 ? engine::Vector2{0, -d}
                                             : type == 3 ? engine::Vector2{-d, 0}
                                                         : engine::Vector2{d, 0});
        }
        SetShadowState(type, posList);
        sucType = vertical ? 1 : 0;
    }
    Paint(SucceedImage, imageColor, showFadeAnim);
    if (showFadeAnim) {
        FadeIn(UpShadow, kShadowColor, kFadeSeconds);
        FadeIn(DownShadow, kShadowColor, kFadeSeconds);
    }
}

void SucceedObj::UpShadowAndHighlight(bool on) {
    Show(UpShadow, on);
    Show(HeightLightImage, on);
}

// Picks the shadows for a side unless posList also holds the code that rules them out. For type 2,
// a list of {2} shows the down shadow and sets ShadowType to 2, while {2, 4} returns early and
// leaves -1, so ResetShadow and ResetShadowByOther later do nothing to this bridge.
void SucceedObj::SetShadowState(int type, const std::vector<int>& posList) {
    switch (type) {
        case 1:
            if (Holds(posList, 3)) return;
            ShadowType = 1;
            UpShadowAndHighlight(false);
            return;
        case 2:
            if (Holds(posList, 4)) return;
            Show(DownShadow, true);
            ShadowType = 2;
            UpShadowAndHighlight(false);
            return;
        case 3:
            if (Holds(posList, 1)) return;
            UpShadowAndHighlight(true);
            ShadowType = 3;
            return;
        case 4:
            if (Holds(posList, 2)) return;
            Show(DownShadow, true);
            ShadowType = 4;
            return;
        default:
            return;
    }
}

void SucceedObj::ResetShadow(int anchorType) {
    if (anchorType == 1 && (ShadowType == 1 || ShadowType == 3)) UpShadowAndHighlight(false);
    if (anchorType == 4 && (ShadowType == 2 || ShadowType == 4)) Show(DownShadow, false);
}

// At most one branch runs per call, and combinations not listed change nothing. A bridge with
// ShadowType 1 can meet two turns: anchorType 4 at pos 2 gives picture 1, and anchorType 3 at pos
// 2 gives picture 0. Whichever comes second finds IsSpecial set and takes picture 4, so their
// order does not matter.
void SucceedObj::ResetShadowByOther(int anchorType, int pos) {
    // A turn without a picture of its own keeps the straight bridge.
    const auto special = [this](int i) {
        if (!SpecialImageSprite[i].empty()) SetSprite(SucceedImage, SpecialImageSprite[i]);
    };
    if (anchorType == 4 && pos == 2 && ShadowType == 1) {
        special(IsSpecial ? 4 : 1);
        IsSpecial = true;
    } else if (anchorType == 4 && pos == 4 && ShadowType == 3) {
        special(3);
    } else if (anchorType == 3 && pos == 2 && ShadowType == 1) {
        UpShadowAndHighlight(false);
        special(IsSpecial ? 4 : 0);
        IsSpecial = true;
    } else if (anchorType == 3 && pos == 2 && ShadowType == 3) {
        UpShadowAndHighlight(false);
    } else if (anchorType == 3 && pos == 3 && ShadowType == 2) {
        Show(DownShadow, false);
    } else if (anchorType == 3 && pos == 3 && ShadowType == 4) {
        Show(DownShadow, false);
        special(3);
    } else if (anchorType == 2 && pos == 4 && (ShadowType == 1 || ShadowType == 3)) {
        UpShadowAndHighlight(false);
    } else if (anchorType == 2 && pos == 1 && (ShadowType == 2 || ShadowType == 4)) {
        Show(DownShadow, false);
    }
}

void SucceedObj::OnSuccessAnimPlay() {
    // Fillers are built without a down shadow, so null is a normal case here.
    if (!DownShadow) return;
    engine::tw::Kill(DownShadow->gameObject()->id());
    DownShadow->color = WordBlocksLetterLayout::emptyColor;
}

void SucceedObj::OnSuccessAnimOver() {
    if (DownShadow) {
        engine::tw::Kill(DownShadow->gameObject()->id());
        engine::tw::DOColor(DownShadow, kShadowColor, kShadowFadeSeconds);  // from where it is
    }
    // Puts the straight picture back, replacing any turn picture from ResetShadowByOther. The
    // clamp keeps the public sucType inside the two-entry array.
    SetSprite(SucceedImage, SucceedImageSprite[std::clamp(sucType, 0, 1)]);
}

void SucceedObj::OnSuccessAnimOver2() {
    // With the 0.2 s fade that follows, the shadow is fully back about 0.7 s after this call.
    Invoke("OnSuccessAnimOver", kOverDelay, [this] { OnSuccessAnimOver(); });
}

void SucceedObj::PlacePicture(bool vertical, float s) {
    if (!SucceedImage || SucceedImage->type != engine::ui::ImageType::Sliced) return;
    // The blocks' faces at this letter size, and their corner scale.
    const float face = (WordBlocksLetterLayout::kReferenceLetterSize - 2 * kBlockInset) * s;
    const float bs = scene_kit::FittedBorderScale(style::sprite::kBlock, {face, face});
    SucceedImage->borderScale = bs;
    // From the bridge's rect (centred on the gap between two blocks) out to
    // the far side of the rounded corners of the faces on either side.
    const float half = (vertical ? defaultSized2.y : defaultSized.x) * s / 2;
    const float gap = kBlockInset * s;
    // How far the picture must stick out past the bridge's rect on one side. At scale 1, half is
    // 16.05 and gap is 4, so the reach is (margin + radius) * bs - 12.05.
    const auto reach = [&](float margin) { return gap + (margin + style::radius::kBlock) * bs - half; };
    engine::Transform* picture = SucceedImage->transform();
    if (vertical) {
        // Negative insets push the picture outside its parent rect along the joining axis; the
        // other axis keeps the bridge's own width.
        picture->Stretch(0, -reach(kFaceTop), 0, -reach(kFaceBottom));
    } else {
        picture->Stretch(-reach(kFaceSide), 0, -reach(kFaceSide), 0);
    }
}

void SucceedObj::UpdateColor(engine::Color color) {
    if (!SucceedImage) return;
    // Colour and tint change together, because the tint is the shade worked out from this very
    // colour.
    SucceedImage->color = color;
    SucceedImage->tint = style::ShadeForWhiteText(color, WordBlocksLetter::kLetterContrast);
}
