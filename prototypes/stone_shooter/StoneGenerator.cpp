/*
 * Runs a coroutine that takes a stone from the ObjectPool on the same object and places it past
 * the right edge at a random height, then waits for the next turn. It sets the position alone; the
 * heading comes from the stone's own mover when the pool switches it on.
 */
#include "prototypes/stone_shooter/StoneGenerator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/view3d/Camera.h"
#include "prototypes/stone_shooter/CameraBorders.h"
#include "prototypes/stone_shooter/ObjectPool.h"

namespace stone_shooter {

void StoneGenerator::Start() {
    _stones = GetComponent<ObjectPool>();
    if (engine::Camera* camera = engine::Camera::main())
        _cameraBorders = camera->GetComponent<CameraBorders>();
    _stoneSize = transform()->lossyScale().x;
    _spawnRate = _settings ? _settings->StoneSpawnRate : 0;
    StartCoroutine(Spawning());
}

engine::Routine StoneGenerator::Spawning() {
    for (;;) {
        co_await engine::NextFrame();
        // This also guards the division below: a rate of 1.2 waits 1 / 1.2, about 0.83 seconds.
        if (_spawnRate < 0.01f) co_return;
        Spawn();
        co_await engine::WaitForSeconds(1 / _spawnRate);
    }
}

void StoneGenerator::Spawn() {
    if (!_stones || !_cameraBorders) return;
    engine::GameObject* stone = _stones->GetObject();
    if (!stone) return;
    const float y = engine::Random::Range(_cameraBorders->MinY(), _cameraBorders->MaxY());
    stone->transform()->SetPosition({_cameraBorders->MaxX() + _stoneSize, y, 0});
}

}  // namespace stone_shooter
