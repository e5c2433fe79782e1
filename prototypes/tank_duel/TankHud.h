#pragma once
// A label with one tank's health and its bonuses.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace tank_duel {

class TankHud : public engine::Component {
  public:
    engine::ObjectId tank;
    std::string player;

    void LateUpdate() override;
};

}  // namespace tank_duel
