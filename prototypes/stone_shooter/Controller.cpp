/*
 * Turns the input axes into the ship's velocity in the physics step, holds the ship inside the
 * camera's visible rectangle, and spaces out shots by a fire rate in the frame step. A shot takes
 * a bullet from the ObjectPool on the same object and moves it to the shot point. Start gathers
 * these neighbours once, and the updates skip what was not found. Stone touches of both kinds,
 * collision and trigger, meet in Hit.
 */
#include "prototypes/stone_shooter/Controller.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/view3d/Camera.h"
#include "prototypes/stone_shooter/CameraBorders.h"
#include "prototypes/stone_shooter/ObjectPool.h"

namespace stone_shooter {

void Controller::Awake() {
    world().Provide<Controller>(this);
}

void Controller::Start() {
    _rbody2D = GetComponent<engine::Rigidbody2D>();
    _bullets = GetComponent<ObjectPool>();
    if (engine::Camera* camera = engine::Camera::main())
        _borders = camera->GetComponent<CameraBorders>();
    if (engine::GameObject* shot = world().Find("shotPoint")) _shotPointer = shot->id();
    _speed = _settings ? _settings->ShipMovementSpeed : 0;
    _fireRate = _settings ? _settings->FireRate : 0;
}

void Controller::Update() {
    const float now = engine::Time::time();
    if (!engine::InputMap::Current().GetButton("Fire") || now <= _nextFire || _fireRate < 0.01f)
        return;
    // At a rate of 4 the next shot waits 1 / 4 = 0.25 seconds; the check above has turned away
    // rates below 0.01, so this does not divide by zero.
    _nextFire = now + 1 / _fireRate;
    engine::GameObject* shot = world().Get(_shotPointer);
    engine::GameObject* bullet = _bullets ? _bullets->GetObject() : nullptr;
    if (bullet && shot) bullet->transform()->SetPosition(shot->transform()->position());
}

void Controller::FixedUpdate() {
    if (!_rbody2D) return;
    engine::InputMap& input = engine::InputMap::Current();
    _rbody2D->SetVelocity(engine::Vector2{input.GetAxis("Horizontal"), input.GetAxis("Vertical")} *
                          _speed);
    if (!_borders) return;
    const engine::Vector2 p = _rbody2D->position();
    // The margins are the ship's half sizes: with a right edge at 8 its centre stops at 8 - 1.5 =
    // 6.5.
    _rbody2D->SetPosition(
        {engine::Mathf::Clamp(p.x, _borders->MinX() + SelfSizeX, _borders->MaxX() - SelfSizeX),
         engine::Mathf::Clamp(p.y, _borders->MinY() + SelfSizeY, _borders->MaxY() - SelfSizeY)});
}

void Controller::Hit(const engine::GameObject& other) {
    if (other.CompareTag("stone")) OnGameOver.Raise();
}

void Controller::OnCollisionEnter2D(const engine::Collision& collision) {
    if (collision.gameObject) Hit(*collision.gameObject);
}

void Controller::OnTriggerEnter2D(engine::Collider& other) {
    // Stones carry triggers, so their touch arrives here.
    Hit(*other.gameObject());
}

}  // namespace stone_shooter
