#pragma once
// The duel's sounds at a point and its effect objects (explosions).
#include <string>

#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace tank_duel {

void PlayClipAt(engine::World& world, const std::string& clipPath, engine::Vector3 position,
                float volume = 1);
void MakeEffect(engine::World& world, const std::string& templatePath, engine::Vector3 position,
                engine::Quaternion rotation);

}  // namespace tank_duel
