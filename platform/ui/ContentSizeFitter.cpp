/*
 * Resizes its object's rect to the measured size on each axis that is not Unconstrained.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/Transform.h"
#include "platform/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::Apply() {
    Transform* t = transform();
    if (!t || !t->isRect()) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // Width is applied before height is measured, so a height that depends on width sees the new
    // one.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize
                               ? LayoutUtility::GetMinSize(*t, axis)
                               : LayoutUtility::GetPreferredSize(*t, axis);
        t->SetSizeWithCurrentAnchors(axis, size);
    }
}

}  // namespace engine::ui
