/*
 * Stretches a rectangle across its parent through its anchors and corner offsets.
 */
#include "toolkit/views/ExpandView.h"

#include "platform/engine/GameObject.h"
#include "toolkit/views/RectOffsets.h"

namespace Easy::Dev {

void ExpandView::SetRect(engine::Transform* trs, float left, float top, float right, float bottom) {
    if (!trs) return;
    RectOffsets::SetOffsetMin(trs, {left, bottom});
    // Upper-right offsets grow outward, so insets are negated: -1 becomes +1, one unit past the
    // anchor.
    RectOffsets::SetOffsetMax(trs, {-right, -top});
}

void ExpandView::Start() {
    engine::Transform* own = transform();
    own->SetAnchorMin({0, 0});
    own->SetAnchorMax({1, 1});
    SetRect(own, -1, -1, -1, -1);
}

}  // namespace Easy::Dev
