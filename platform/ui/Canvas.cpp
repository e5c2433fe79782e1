/*
 * Sizes each root canvas to the screen, on enable and again at every update, so a changed screen
 * size is picked up. Nested canvases are left alone and report the scale of their outermost
 * enabled canvas.
 */
#include "platform/ui/Canvas.h"

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasScaler.h"

namespace engine::ui {

void Canvas::Awake() {
    transform()->MakeRect();
}

void Canvas::OnEnable() {
    LayoutForScreen(Screen::width(), Screen::height());
}

void Canvas::Update() {
    LayoutForScreen(Screen::width(), Screen::height());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (c && c->enabled()) return false;
    }
    return true;
}

// Climbs to the top without stopping, so the outermost enabled canvas wins; disabled ancestors are
// passed over.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (c && c->enabled()) root = c;
    }
    return root;
}

float Canvas::scaleFactor() {
    return rootCanvas()->scale_;
}

void Canvas::LayoutForScreen(int width, int height) {
    if (!isRootCanvas()) return;
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    scale_ = scaler && scaler->enabled() ? scaler->ComputeScale(width, height) : 1.0f;
    Transform* t = transform();
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->SetPivot({0.5f, 0.5f});
    // Size times scale equals the screen: 1920 x 1080 at scale 2 gives a 960 x 540 canvas that
    // still covers every pixel.
    t->SetSizeDelta({width / scale_, height / scale_});
    t->SetLocalRotation(Quaternion::identity());
    t->SetLocalScale({scale_, scale_, 1});
    t->SetPosition({width / 2.0f, height / 2.0f, 0});
}

void Canvas::LayoutRootCanvases(World& world, int width, int height) {
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
        // Nested canvases are filtered out in `LayoutForScreen`.
        if (c->enabled()) c->LayoutForScreen(width, height);
    }
}

void Canvas::LayoutRootCanvases(World& world) {
    LayoutRootCanvases(world, Screen::width(), Screen::height());
}

}  // namespace engine::ui
