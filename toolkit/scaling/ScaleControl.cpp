/*
 * Divides the design aspect (1080 / 1920 = 0.5625) by the screen's aspect and caches each result
 * in its own static. Each getter makes sure the reset hook is registered before it reads its
 * cache; the hook puts all three back to -1, so the next read computes again.
 */
#include "toolkit/scaling/ScaleControl.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/engine/ResetRegistry.h"

const engine::Vector2 ScaleControl::defaultRatiio{1080.0f, 1920.0f};
float ScaleControl::_cr = -1.0f;
float ScaleControl::_adcr = -1.0f;
float ScaleControl::_rcr = -1.0f;

namespace {

float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}

float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

}  // namespace

void ScaleControl::RegisterReset() {
    static const bool registered = engine::ResetRegistry::Add("ScaleControl", [] {
        _cr = -1.0f;
        _adcr = -1.0f;
        _rcr = -1.0f;
    });
    (void)registered;
}

float ScaleControl::currentRatio() {
    RegisterReset();
    if (_cr >= 0) return _cr;
    // A 1536 x 2048 screen gives 0.5625 / 0.75 = 0.75; 1080 x 2400 would give 1.25 and is held at
    // 1.
    _cr = std::min(1.0f, DesignAspect() / (ScreenWidth() / ScreenHeight()));
    return _cr;
}

float ScaleControl::currentADRatio() {
    RegisterReset();
    if (_adcr >= 0) return _adcr;
    // 1080 x 1920 counts as 1080 x 1820 here, which gives about 0.948 instead of 1.
    const float reducedHeight = ScreenHeight() * 182.0f / 192.0f;
    _adcr = std::min(1.0f, DesignAspect() / (ScreenWidth() / reducedHeight));
    return _adcr;
}

float ScaleControl::currentRatioReal() {
    RegisterReset();
    if (_rcr >= 0) return _rcr;
    _rcr = DesignAspect() / (ScreenWidth() / ScreenHeight());
    return _rcr;
}
