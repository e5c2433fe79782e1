#pragma once
// An empty marker component that older word-search scenes carry.
#include "platform/engine/Component.h"

class LetterPoint : public engine::Component {
  public:
    void Start() override {}
    void Update() override {}
};
