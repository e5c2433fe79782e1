/*
 * Measures and places a run of children along a main axis, and sizes and aligns each child
 * separately on the cross axis. PreferredSize and Arrange both take their lengths from ChildSize,
 * so a rect given its preferred size has no spare room left on the main axis. Arrange writes its
 * results through SetChildAlongAxis, one axis at a time.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/ui/LayoutUtility.h"

namespace engine::ui {

// On an axis the group does not control, the child's present size is read, and Arrange writes that
// same size back.
float HorizontalOrVerticalLayoutGroup::ChildSize(Transform* child, int axis) const {
    if (Controls(axis)) return LayoutUtility::GetPreferredSize(*child, axis);
    const Vector2 size = child->rect().size();
    return axis == 0 ? size.x : size.y;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const int main = vertical_ ? 1 : 0;
    const std::vector<Transform*> children = LayoutChildren();
    float total = 0;
    for (Transform* child : children) {
        const float s = ChildSize(child, axis);
        total = axis == main ? total + s : std::max(total, s);
    }
    // There is one gap fewer than children: sizes 30 and 50 with spacing 10 give 90. The empty
    // test also keeps the unsigned size() - 1 from wrapping.
    if (axis == main && !children.empty()) total += spacing * float(children.size() - 1);
    return total + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const std::vector<Transform*> children = LayoutChildren();
    if (children.empty()) return;
    const Rect r = transform()->rect();
    const float innerMain = main == 0 ? r.width - padding.left - padding.right
                                      : r.height - padding.top - padding.bottom;
    const float innerCross = cross == 0 ? r.width - padding.left - padding.right
                                        : r.height - padding.top - padding.bottom;

    std::vector<float> sizes;
    float used = spacing * float(children.size() - 1);
    for (Transform* child : children) {
        sizes.push_back(ChildSize(child, main));
        used += sizes.back();
    }
    // Overflow counts as no spare room, so children are not shrunk. With 200 inside, sizes 40 and
    // 60 and spacing 10, used is 110 and spare 90, so expanding gives slots of 85 and 105.
    const float spare = std::max(0.0f, innerMain - used);
    const bool expand = Expands(main) && spare > 0;
    const float share = expand ? spare / float(children.size()) : 0;
    float pos = expand ? (main == 0 ? padding.left : padding.top) : AlignedStart(main, used);

    for (size_t i = 0; i < children.size(); ++i) {
        Transform* child = children[i];
        const float slot = sizes[i] + share;
        if (Controls(main)) {
            SetChildAlongAxis(child, main, pos, slot);
        } else {
            // The child keeps its size and is aligned within its slot: 40 centred in 85 starts
            // 22.5 in. Without expansion the slot equals the size and the offset is zero.
            SetChildAlongAxis(child, main, pos + (slot - sizes[i]) * AlignmentOnAxis(main),
                              sizes[i]);
        }
        pos += slot + spacing;

        float crossSize = ChildSize(child, cross);
        // Filling the cross axis needs both flags, and a child larger than the inner room keeps
        // its preferred size.
        if (Controls(cross) && Expands(cross)) crossSize = std::max(crossSize, innerCross);
        const float crossStart = cross == 0 ? padding.left : padding.top;
        SetChildAlongAxis(child, cross,
                          crossStart + (innerCross - crossSize) * AlignmentOnAxis(cross),
                          crossSize);
    }
}

}  // namespace engine::ui
