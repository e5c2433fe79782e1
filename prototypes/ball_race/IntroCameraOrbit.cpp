/*
 * Carries its object round the target and turns it by the same angle, so it keeps facing the
 * centre; a missing target leaves it still.
 */
#include "prototypes/ball_race/IntroCameraOrbit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ball_race {

void IntroCameraOrbit::FixedUpdate() {
    engine::GameObject* centre = world().Get(OrbitTarget);
    if (!centre) return;
    transform()->RotateAround(centre->transform()->position(), engine::Vector3::up(),
                              world().time().fixedDeltaTime * 3);
}

}  // namespace ball_race
