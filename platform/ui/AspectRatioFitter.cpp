/*
 * Works out the rect's size from the ratio on each `Apply`; both setters call it, so a change
 * takes effect at once on an enabled rect transform.
 */
#include "platform/ui/AspectRatioFitter.h"

#include "platform/engine/Transform.h"

namespace engine::ui {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    mode_ = mode;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // The floor keeps the divisions by `ratio_` from meeting zero or a negative number.
    ratio_ = std::max(ratio, 0.001f);
    Apply();
}

void AspectRatioFitter::Apply() {
    Transform* t = transform();
    if (!t || !t->isRect() || !enabled()) return;
    const Rect r = t->rect();
    switch (mode_) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            t->SetSizeWithCurrentAnchors(1, r.width / ratio_);
            return;
        case AspectMode::HeightControlsWidth:
            t->SetSizeWithCurrentAnchors(0, r.height * ratio_);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent:
            break;
    }
    const Transform* parent = t->parent();
    const Vector2 parentSize = parent && parent->isRect() ? parent->rect().size() : Vector2{};
    // With anchors stretched over the parent, the size delta is the difference from the parent's
    // size.
    t->SetAnchors({0, 0}, {1, 1});
    t->SetAnchoredPosition({0, 0});
    Vector2 sizeDelta;
    const bool wider = parentSize.y * ratio_ < parentSize.x;
    // Parent 200 x 100, ratio 1: fitting changes the width by 100 - 200 = -100, giving 100 x 100;
    // enveloping changes the height by 200 - 100 = 100, giving 200 x 200.
    if (wider != (mode_ == AspectMode::FitInParent)) {
        sizeDelta.y = parentSize.x / ratio_ - parentSize.y;
    } else {
        sizeDelta.x = parentSize.y * ratio_ - parentSize.x;
    }
    t->SetSizeDelta(sizeDelta);
}

}  // namespace engine::ui
