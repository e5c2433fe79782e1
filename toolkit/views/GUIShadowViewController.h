#pragma once
// The dimmed backdrop of a popup. Each enable fades the backdrop in to 0.8
// and restarts the popup's appear animation; CloseView fades it out and,
// once the fade is over, deactivates the controller's own object, while the
// disappear animation plays.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

// A view that can be asked to close itself.
class ICloseView {
  public:
    virtual ~ICloseView() = default;
    virtual void CloseView() = 0;
};

class GUIShadowViewController : public engine::Component, public ICloseView {
  public:
    static constexpr float kShadowAlpha = 0.8f;
    static constexpr float kFadeDuration = 0.5f;

    engine::ui::Image* BackgroundShadow = nullptr;
    engine::GameObject* settingViewAppearAnimationObject = nullptr;
    engine::GameObject* settingViewDisppearAnimationObject = nullptr;

    void OnEnable() override;
    void CloseView() override;

  private:
    // Both animation objects off, then `on` on, so its animation starts over.
    void SwitchAnimations(engine::GameObject* on);
};
