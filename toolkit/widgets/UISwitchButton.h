#pragma once
// A two-state switch: the knob sits at onPosition or offPosition and the
// matching label is shown; with `tinted`, the switch's own image takes
// onColor or offColor.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UISwitchButton : public engine::Component {
  public:
    engine::Transform* xiaobaidian = nullptr;  // the knob
    engine::Vector2 onPosition;
    engine::Vector2 offPosition;
    engine::ui::Text* onText = nullptr;
    engine::ui::Text* offText = nullptr;
    bool tinted = false;
    engine::Color onColor;
    engine::Color offColor;

    // The image on its own object, found on first use.
    engine::ui::Image* btnImage();
    void SetButtonState(bool isOn);

  private:
    engine::ui::Image* _btnImage = nullptr;
};
