#pragma once
// On every guide template: while its object is enabled the guide is on
// screen. Enabling raises the presenter's onGuideViewPresent with the guide's
// type and, with HidePopViewOnEnable, covers the topmost popup; disabling
// (which includes destruction) raises onGuideViewDismiss and, with
// ShowPopViewOnDisable, uncovers it again.
#include <string>

#include "platform/engine/Component.h"

class GuideViewScript : public engine::Component {
  public:
    std::string guideViewType;
    bool HidePopViewOnEnable = true;
    bool ShowPopViewOnDisable = true;

    void OnEnable() override;
    void OnDisable() override;
};
