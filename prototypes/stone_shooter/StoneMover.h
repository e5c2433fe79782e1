#pragma once
// A stone: heads left within the spread angle; a bullet, or anything that
// touches something, switches it off (back to its pool).
#include "platform/engine/Component.h"
#include "prototypes/stone_shooter/Settings.h"

namespace stone_shooter {

class StoneMover : public engine::Component {
  public:
    SciptableObjects::GeneralSettingsPtr _settings;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider& other) override;

  private:
    float _speed = 0;
    float _angle = 0;
};

class BulletMover : public engine::Component {
  public:
    SciptableObjects::GeneralSettingsPtr _generalSettings;
    SciptableObjects::PlayerSettingsPtr _playerSettings;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider& other) override;

  private:
    float _speed = 0;
    int _points = 0;
};

}  // namespace stone_shooter
