#pragma once
// Sends stones in from beyond the right edge at `StoneSpawnRate` per second.
#include "platform/engine/Component.h"
#include "prototypes/stone_shooter/Settings.h"

namespace stone_shooter {

class CameraBorders;
class ObjectPool;

class StoneGenerator : public engine::Component {
  public:
    SciptableObjects::GeneralSettingsPtr _settings;

    void Start() override;
    void Spawn();

  private:
    engine::Routine Spawning();

    float _spawnRate = 0;
    ObjectPool* _stones = nullptr;
    CameraBorders* _cameraBorders = nullptr;
    float _stoneSize = 1;
};

}  // namespace stone_shooter
