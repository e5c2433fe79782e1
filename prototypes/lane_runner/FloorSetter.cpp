/*
 * Recycles two floor pieces by swapping their roles after each move.
 */
#include "prototypes/lane_runner/FloorSetter.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace lane_runner {

void FloorSetter::Update() {
    engine::GameObject* running = world().Get(floorOnRunning);
    engine::GameObject* forward = world().Get(floorForward);
    if (!running || !forward) return;
    if (transform()->position().z <= running->transform()->position().z + 32) return;
    // From the scene's 32 and 132, passing z = 64 moves the first piece to 232.
    running->transform()->SetPosition({0, 0, forward->transform()->position().z + 100});
    // Without the swap, the piece just moved would count as the one underfoot.
    std::swap(floorOnRunning, floorForward);
}

}  // namespace lane_runner
