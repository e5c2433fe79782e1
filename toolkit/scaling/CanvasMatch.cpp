#include "toolkit/scaling/CanvasMatch.h"

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasScaler.h"

float CanvasMatch::MatchValueFor(int width, int height) {
    if (height <= 0) return 0;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return aspect <= kWidestWidthMatch ? 0.0f : 1.0f;
}

void CanvasMatch::Awake() {
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (!scaler) {
        engine::Log::Warning("CanvasMatch: no canvas scaler on '" + gameObject()->name() + "'");
        return;
    }
    scaler->SetMatchWidthOrHeight(MatchValueFor(engine::Screen::width(), engine::Screen::height()));
}
