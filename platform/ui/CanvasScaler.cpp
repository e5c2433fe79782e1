/*
 * Chooses how many screen pixels one canvas unit covers and asks the canvas on the same object to
 * lay itself out again. Each setter stores its value, limited where needed, and ends in Relayout,
 * as do enabling and disabling.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

void CanvasScaler::OnEnable() {
    Relayout();
}

void CanvasScaler::OnDisable() {
    Relayout();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Relayout();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    reference_ = resolution;
    Relayout();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Relayout();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Relayout();
}

void CanvasScaler::SetScaleFactor(float scale) {
    // The floor of 0.01 keeps the scale positive, so zero or negative input cannot collapse the
    // canvas.
    constantScale_ = std::max(scale, 0.01f);
    Relayout();
}

float CanvasScaler::ComputeScale(int width, int height) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (width <= 0 || height <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
    const float sx = width / reference_.x;
    const float sy = height / reference_.y;
    switch (matchMode_) {
        // The smaller ratio keeps the whole reference area on screen; Shrink takes the larger, so
        // the canvas never exceeds the reference size.
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms balances doubling against halving: ratios 2 and 0.5 at match 0.5 give
    // log 0, hence scale 1, where a plain average would give 1.25.
    const float logWeighted = Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), match_);
    return std::exp2(logWeighted);
}

void CanvasScaler::Relayout() {
    if (!gameObject()) return;
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
        canvas->LayoutForScreen(Screen::width(), Screen::height());
    }
}

}  // namespace engine::ui
