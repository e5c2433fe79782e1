/*
 * Holds the arithmetic that layout groups share: which children count, how leftover room is split,
 * and how a distance from the left or top edge becomes anchors, size and anchored position. A
 * group's Arrange can combine these without handling pivots or the direction of y itself.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace engine::ui {

std::vector<Transform*> LayoutGroup::LayoutChildren() const {
    std::vector<Transform*> out;
    for (Transform* child : transform()->children()) {
        if (LayoutUtility::TakesPart(*child)) out.push_back(child);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(Transform* child, int axis, float pos, float size) {
    Vector2 anchorMin = child->anchorMin();
    Vector2 anchorMax = child->anchorMax();
    Vector2 sizeDelta = child->sizeDelta();
    Vector2 anchored = child->anchoredPosition();
    const Vector2 pivot = child->pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        sizeDelta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        // Layout runs downward while y runs upward, hence the negative offset from the top anchor.
        // For pos 10, size 40 and pivot.y 0.5 it is -10 - 20 = -30.
        anchorMin.y = anchorMax.y = 1;
        sizeDelta.y = size;
        anchored.y = -pos - size * (1 - pivot.y);
    }
    child->SetAnchors(anchorMin, anchorMax);
    child->SetSizeDelta(sizeDelta);
    child->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(Transform* child, int axis, float pos) {
    const Vector2 size = child->rect().size();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor values running in rows of three: value 5 gives 1 across and 0.5 down.
    const int a = int(childAlignment);
    return axis == 0 ? float(a % 3) / 2 : float(a / 3) / 2;
}

float LayoutGroup::AlignedStart(int axis, float used) const {
    const Rect r = transform()->rect();
    const float inner = axis == 0 ? r.width - padding.left - padding.right
                                  : r.height - padding.top - padding.bottom;
    const float start = axis == 0 ? padding.left : padding.top;
    // A block longer than the inner room starts before the padding edge unless the alignment is 0:
    // 140 centred in 100 starts 20 early.
    return start + (inner - used) * AlignmentOnAxis(axis);
}

}  // namespace engine::ui
