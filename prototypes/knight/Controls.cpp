/*
 * Turns pointer and joystick input into motion for the knight scenes. MouseLook adds up the look
 * angles and hands the parent transform to Turn, where each subclass applies them. Pointer look
 * and flight stop while their own camera is off.
 */
#include "prototypes/knight/Controls.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/view3d/Camera.h"
#include "prototypes/knight/VirtualJoystick.h"

namespace knight {
namespace {

bool CameraRuns(const engine::GameObject* o) {
    const auto* camera = o ? o->GetComponent<engine::Camera>() : nullptr;
    return camera && camera->isActiveAndEnabled();
}

}  // namespace

void MouseLook::Update() {
    if (!CameraRuns(gameObject())) return;
    engine::Transform* character = transform()->parent();
    if (!character) return;
    const engine::InputMap& input = engine::InputMap::Current();
    const float scale = sensitivity * smoothing;
    const engine::Vector2 d{input.GetAxisRaw("Mouse X") * scale,
                            input.GetAxisRaw("Mouse Y") * scale};
    // With the defaults an axis value of 0.3 becomes 3 (times 5, times 2). Each frame smoothV
    // covers half of what is left, so from 0 it goes to 1.5 and then 2.25.
    smoothV.x = engine::Mathf::Lerp(smoothV.x, d.x, 1 / smoothing);
    smoothV.y = engine::Mathf::Lerp(smoothV.y, d.y, 1 / smoothing);
    mouseLook = mouseLook + smoothV;
    Turn(character);
}

void MouseLookKnight::Turn(engine::Transform* character) {
    // Pitch stays on the camera and only yaw reaches the knight, so looking up or down does not
    // tilt the body.
    transform()->SetLocalRotation(engine::Quaternion::AngleAxis(-mouseLook.y, {1, 0, 0}));
    character->SetLocalRotation(engine::Quaternion::AngleAxis(mouseLook.x, character->up()));
}

void MouseLookAircraft::Turn(engine::Transform* character) {
    character->SetLocalRotation(engine::Quaternion::Euler(-mouseLook.y, mouseLook.x, 0));
}

void MinimapScript::Start() {
    if (engine::GameObject* k = world().FindWithTag("Knight")) knight = k->id();
}

// This runs after the Update calls, so the map uses the knight's position of the same frame. The
// camera keeps its own height.
void MinimapScript::LateUpdate() {
    engine::GameObject* k = world().Get(knight);
    if (!k) return;
    const engine::Vector3 at = k->transform()->position();
    transform()->SetPosition({at.x, transform()->position().y, at.z});
    transform()->SetRotation(
        engine::Quaternion::Euler(90, k->transform()->eulerAngles().y, 0));
}

void AircraftController::Update() {
    // The first child has to be the aircraft's camera, or the aircraft does not fly.
    engine::Transform* cam = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!cam || !CameraRuns(cam->gameObject())) return;
    engine::GameObject* tagged = world().FindWithTag("Joystick");
    const auto* joystick = tagged ? tagged->GetComponent<VirtualJoystick>() : nullptr;
    if (!joystick) return;
    const float step = speed * engine::Time::deltaTime();
    transform()->Translate({joystick->Horizontal() * step, 0, joystick->Vertical() * step});
}

}  // namespace knight
