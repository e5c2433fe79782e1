/*
 * Measures the rectangle the camera sees and sets four border objects just outside it. Awake
 * measures for those who read the rectangle early; Start measures again and then places the
 * borders, each moved out by its own collider's size plus an offset.
 */
#include "prototypes/stone_shooter/CameraBorders.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/view3d/Camera.h"

namespace stone_shooter {

void CameraBorders::Awake() {
    // The ship and the spawner read the rectangle before the first frame.
    Measure();
}

void CameraBorders::Measure() {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the rectangle keeps its earlier values.
    if (!camera) return;
    const engine::Vector2 here = transform()->position().xy();
    const engine::Vector2 cam = camera->transform()->position().xy();
    const float d = engine::Vector2::Distance(here, cam);
    // Viewport corners (0, 0) and (1, 1) are the lower left and the upper right of the view.
    const engine::Vector3 lo = camera->ViewportToWorldPoint({0, 0, d});
    const engine::Vector3 hi = camera->ViewportToWorldPoint({1, 1, d});
    minX_ = lo.x;
    minY_ = lo.y;
    maxX_ = hi.x;
    maxY_ = hi.y;
}

void CameraBorders::Start() {
    Measure();
    auto size = [this](engine::ObjectId id) {
        engine::GameObject* o = world().Get(id);
        auto* c = o ? o->GetComponent<engine::Collider>() : nullptr;
        // A missing object or collider counts as size zero, so the sums below still work.
        return c ? c->bounds().size() : engine::Vector3{};
    };
    const float bulletW = size(_bulletBorder).x, stoneW = size(_stoneBorderX).x;
    const float topH = size(_stoneBorderTopY).y, botH = size(_stoneBorderBotY).y;
    // With maxX_ at 8, a width of 1 and an offset of 0.5, the border goes to x 9.5. The left and
    // bottom borders subtract instead, to move out the other way.
    Place(_bulletBorder, maxX_ + bulletW + _offset, 0);
    Place(_stoneBorderX, minX_ - stoneW - _offset, 0);
    Place(_stoneBorderTopY, 0, maxY_ + topH + _offset);
    Place(_stoneBorderBotY, 0, minY_ - botH - _offset);
}

void CameraBorders::Place(engine::ObjectId border, float x, float y) {
    if (engine::GameObject* o = world().Get(border)) o->transform()->SetPosition({x, y, 0});
}

}  // namespace stone_shooter
