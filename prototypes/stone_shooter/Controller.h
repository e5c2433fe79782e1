#pragma once
// The ship: moves inside the visible area with the axes "Horizontal" and
// "Vertical", fires bullets from its "shotPoint" while "Fire" is held, and
// raises OnGameOver when a stone touches it. Provides itself as a world
// service.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "prototypes/stone_shooter/Settings.h"

namespace engine {
class Rigidbody2D;
}

namespace stone_shooter {

class CameraBorders;
class ObjectPool;

class Controller : public engine::Component {
  public:
    static constexpr float SelfSizeX = 1.5f;
    static constexpr float SelfSizeY = 0.75f;

    engine::Event<> OnGameOver;
    SciptableObjects::PlayerSettingsPtr _settings;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision& collision) override;
    void OnTriggerEnter2D(engine::Collider& other) override;

  private:
    void Hit(const engine::GameObject& other);

    float _nextFire = 0;
    float _speed = 0;
    float _fireRate = 0;
    engine::Rigidbody2D* _rbody2D = nullptr;
    engine::ObjectId _shotPointer;
    ObjectPool* _bullets = nullptr;
    CameraBorders* _borders = nullptr;
};

}  // namespace stone_shooter
