#include "toolkit/views/KeepWidthInView.h"

#include "platform/engine/GameObject.h"
#include "platform/view3d/Camera.h"

namespace world_kit {

void KeepWidthInView::Start() {
    designPosition_ = transform()->position();
    if (auto* camera = GetComponent<engine::Camera>()) designHalfHeight_ = camera->orthographicSize;
}

void KeepWidthInView::LateUpdate() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    // The view's width at a given distance grows with the distance, so a
    // narrower screen is met by standing back in proportion.
    const float away = aspect > 0 && aspect < designAspect ? designAspect / aspect : 1.0f;
    if (camera->orthographic) {
        camera->orthographicSize = designHalfHeight_ * away;
        return;
    }
    transform()->SetPosition(lookAt + (designPosition_ - lookAt) * away);
}

KeepWidthInView* KeepWidth(engine::Component* camera, engine::Vector3 lookAt, float designAspect) {
    auto* keeper = camera->gameObject()->AddComponent<KeepWidthInView>();
    keeper->lookAt = lookAt;
    keeper->designAspect = designAspect;
    return keeper;
}

}  // namespace world_kit
