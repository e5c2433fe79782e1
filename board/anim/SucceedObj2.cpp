/*
 * Sizes, places and paints the corner filler. The corner code picks the signs of one offset d:
 * code 1 gives (-d, d) and code 4 gives (d, -d), while a code outside 1 to 4 switches the object
 * off.
 */
#include "board/anim/SucceedObj2.h"

#include "platform/engine/GameObject.h"

void SucceedObj2::Revert() {
    if (!SucceedRect) return;
    SucceedRect->SetSizeDelta(MydefaultSize);
    SucceedRect->SetLocalEulerAngles({0, 0, 0});
}

void SucceedObj2::SetSucceedObjState2(int type, engine::Color imageColor, bool showFadeAnim) {
    const float s = Scale();
    const float d = kOffset * s;
    if (SucceedRect) SucceedRect->SetSizeDelta(MydefaultSize * s);
    if (type < 1 || type > 4) {
        gameObject()->SetActive(false);
    } else if (SucceedRect) {
        const float x = type == 1 || type == 3 ? -d : d;
        const float y = type == 1 || type == 2 ? d : -d;
        SucceedRect->SetAnchoredPosition({x, y});
    }
    Paint(SucceedImage, imageColor, showFadeAnim);
}
