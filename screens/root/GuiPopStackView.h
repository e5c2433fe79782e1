#pragma once
// Registers its object on the popup stack while the object is enabled. When
// the stack closes it (the back key), the object is switched off, so the
// popup leaves the screen together with its stack entry.
#include "platform/engine/GameObject.h"
#include "screens/root/IPopupView.h"

class GuiPopStackView : public engine::Component, public IPopupView {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void CloseView() override;
};
