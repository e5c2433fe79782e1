#pragma once
// The designer's tuning values, shared by the scene's components.
#include <memory>

namespace stone_shooter::SciptableObjects {

struct GeneralSettings {
    float StoneMovementSpeed = 3;
    float StoneSpawnRate = 1.2f;  // stones per second; below 0.01 none come
    float StoneSpreadAngle = 20;  // degrees off straight left
    int PoolSize = 8;
    int PointsPerStone = 10;
    float ScorePeriod = 1;
    int PointsPerPeriod = 1;
};

struct PlayerSettings {
    float ShipMovementSpeed = 6;
    float FireRate = 4;  // bullets per second; below 0.01 none
    float BulletSpeed = 12;
};

using GeneralSettingsPtr = std::shared_ptr<const GeneralSettings>;
using PlayerSettingsPtr = std::shared_ptr<const PlayerSettings>;

}  // namespace stone_shooter::SciptableObjects
