#pragma once
// The special-offer popup's place on the popup stack: it registers its
// object when enabled and removes it when it closes or is disabled. Its
// content and buttons are not built yet (seam: a placeholder panel with a
// close button).
#include "platform/engine/Component.h"
#include "screens/root/IPopupView.h"

class OnSaleViewController : public engine::Component, public IPopupView {
  public:
    void OnEnable() override;
    void OnDisable() override;

    // Takes the popup off the stack and hides it.
    void CloseView() override;
    // Takes the popup off the stack only.
    void closeViewOnSale();

  private:
    bool closing_ = false;
};
