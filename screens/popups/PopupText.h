#pragma once
// A popup label that shows an interface text of the current language each
// time it is enabled (shaped for a right-to-left language), or its fallback
// while that text is absent.
#include <string>

#include "platform/engine/Component.h"
#include "state/progress/InterfaceTexts.h"

class PopupText : public engine::Component {
  public:
    InterfaceTexts::Text InterfaceTexts::*member = nullptr;
    std::string fallback;

    void OnEnable() override;
};
