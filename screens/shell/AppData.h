#pragma once
// The application's version text, set by the scene; no behaviour.
#include <string>

#include "platform/engine/Component.h"

class AppData : public engine::Component {
  public:
    std::string version;
};
