#pragma once
// Reloads the found bonus words from the saved progress each time its object
// is switched on (the bonus dictionary's opening).
#include "platform/engine/Component.h"

class AccessWordDictionary : public engine::Component {
  public:
    void OnEnable() override;
};
