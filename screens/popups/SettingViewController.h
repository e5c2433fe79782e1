#pragma once
// The settings popup itself: it fades in (the backdrop to 0.8 over 0.3 s)
// when its object is enabled and registers on the popup stack; it takes
// close requests (close button, back key) only after the appear fade, and
// then fades out and switches itself off.
#include "platform/engine/ObjectId.h"
#include "screens/root/IPopupView.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "toolkit/singleton/SingleInstance.h"

class SettingViewController : public SingleInstance<SettingViewController>,
                              public IViewControllerDelegate,
                              public IPopupView {
  public:
    static constexpr float kFade = 0.3f;
    static constexpr float kShadowAlpha = 0.8f;

    engine::ObjectId BackgroundShadow;  // image
    engine::ObjectId settingViewAppearAnimationObject, settingViewDisppearAnimationObject;
    engine::ObjectId viewCanvas;  // canvas group over the content
    bool didCloseSetting = false;

    void OnEnable() override;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void CloseView() override;

  private:
    void SwitchAnimations(engine::ObjectId on);
};
