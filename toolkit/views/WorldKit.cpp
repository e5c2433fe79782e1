/*
 * Builds ready-to-use scene objects in code. Each function follows the same path: create a game
 * object in the given world, place it through its transform, add one component and set that
 * component's fields. The camera and text builders hand back the component, the light and shape
 * builders the object. Nothing is kept between calls, so calling one again makes another object.
 */
#include "toolkit/views/WorldKit.h"

#include "platform/engine/World.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/Light.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "platform/view3d/TextMesh.h"

namespace world_kit {

engine::Camera* OrthographicCamera(engine::World& world, engine::Vector3 position, float halfHeight,
                                   engine::Color background) {
    engine::GameObject* o = world.CreateGameObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition(position);
    auto* camera = o->AddComponent<engine::Camera>();
    // halfHeight is measured from the centre of the view, so 5 shows 10 world units from top to
    // bottom.
    camera->orthographic = true;
    camera->orthographicSize = halfHeight;
    camera->nearClipPlane = 0.1f;
    camera->backgroundColor = background;
    return camera;
}

engine::Camera* PerspectiveCamera(engine::World& world, engine::Vector3 position,
                                  engine::Vector3 target, float fieldOfView,
                                  engine::Color background) {
    engine::GameObject* o = world.CreateGameObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition(position);
    // The position must be set first, because the direction to the target is worked out from where
    // the object stands.
    o->transform()->LookAt(target);
    auto* camera = o->AddComponent<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->backgroundColor = background;
    return camera;
}

engine::GameObject* SunLight(engine::World& world, engine::Vector3 direction) {
    engine::GameObject* o = world.CreateGameObject("Directional Light");
    // The light's aim comes only from the object's rotation, which turns its forward axis onto
    // `direction`; the component keeps its default settings.
    o->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
    o->AddComponent<engine::Light>();
    return o;
}

engine::GameObject* Shape(engine::World& world, const std::string& name, engine::PrimitiveType type,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                          bool lit, engine::Transform* parent) {
    engine::GameObject* o = world.CreateGameObject(name, parent);
    // With a parent, `position` is an offset in the parent's space; without one, it is a world
    // position. The scale is local either way.
    if (parent) {
        o->transform()->SetLocalPosition(position);
    } else {
        o->transform()->SetPosition(position);
    }
    o->transform()->SetLocalScale(scale);
    auto* r = o->AddComponent<engine::PrimitiveRenderer>(type, color);
    r->lit = lit;
    return o;
}

engine::TextMesh* WorldText(engine::World& world, const std::string& name, const std::string& text,
                            engine::Vector3 localPosition, float size, engine::Color color,
                            engine::Transform* parent) {
    engine::GameObject* o = world.CreateGameObject(name, parent);
    o->transform()->SetLocalPosition(localPosition);
    auto* t = o->AddComponent<engine::TextMesh>();
    t->text = text;
    t->characterSize = size;
    t->color = color;
    return t;
}

}  // namespace world_kit
