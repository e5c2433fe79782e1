/*
 * Multiplies the scale already set: a width of 540 designed for 1080 halves it, so running twice
 * would shrink it again.
 */
#include "toolkit/scaling/GUIViewScaler.h"

#include "platform/engine/Log.h"

void GUIViewScaler::Start() {
    rt = transform();
    if (designedWidth <= 0) {
        engine::Log::Warning("GUIViewScaler: designedWidth must be positive");
        return;
    }
    scaleFactor = rt->rect().width / designedWidth;
    const engine::Vector3 s = rt->localScale();
    rt->SetLocalScale({s.x * scaleFactor, s.y * scaleFactor, 1});
}
