/*
 * Turns the screen's shape into a match value of 0 or 1 and remembers the size it was chosen for.
 * LateUpdate compares sizes every frame and goes on to Apply only after a change.
 */
#include "toolkit/scaling/CanvasMatch.h"

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasScaler.h"

float CanvasMatch::MatchValueFor(int width, int height) {
    if (height <= 0) return 0;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // 1080 x 1920 gives 0.5625, so 0; 1536 x 2048 gives 0.75, so 1.
    return aspect <= kWidestWidthMatch ? 0.0f : 1.0f;
}

void CanvasMatch::Awake() {
    if (!GetComponent<engine::ui::CanvasScaler>()) {
        engine::Log::Warning("CanvasMatch: no canvas scaler on '" + gameObject()->name() + "'");
        return;
    }
    Apply();
}

void CanvasMatch::LateUpdate() {
    if (engine::Screen::width() == width_ && engine::Screen::height() == height_) return;
    Apply();
}

void CanvasMatch::Apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    // Looked up again, since LateUpdate gets here even when Awake found no scaler.
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (!scaler) return;
    const float match = MatchValueFor(width_, height_);
    if (scaler->matchWidthOrHeight() != match) scaler->SetMatchWidthOrHeight(match);
}
