#pragma once
// A label that shows the state of the connection to the game server.
#include <string>

#include "platform/engine/Component.h"

namespace click_to_move {

class ConnectionStatus : public engine::Component {
  public:
    void Update() override;
    std::string lastText;
};

}  // namespace click_to_move
