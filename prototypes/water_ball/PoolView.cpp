#include "prototypes/water_ball/PoolView.h"

#include "platform/engine/GameObject.h"
#include "platform/view3d/Camera.h"

namespace water_ball {

void PoolView::Start() {
    designPosition_ = transform()->position();
}

void PoolView::LateUpdate() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    // The view's width at a given distance grows with the distance, so a
    // narrower screen is met by standing back in proportion.
    const float away = aspect > 0 && aspect < designAspect ? designAspect / aspect : 1.0f;
    transform()->SetPosition(lookAt + (designPosition_ - lookAt) * away);
}

}  // namespace water_ball
