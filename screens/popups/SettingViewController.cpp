/*
 * Drives the settings popup through appearing, open and disappearing. didCloseSetting is the gate:
 * it is true during both fades and false only while the popup is open, so CloseView acts only
 * then. Each fade ends in a callback that moves to the next state, and WhileAlive drops that
 * callback if the component is gone.
 */
#include "screens/popups/SettingViewController.h"

#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "screens/popups/PopupKit.h"
#include "screens/root/UIViewController.h"

namespace tw = engine::tw;
using popup_kit::WhileAlive;

void SettingViewController::OnEnable() {
    ViewWillAppear();
    if (UIViewController::Instance)
        UIViewController::Instance->PushViewToPresendingStack(gameObject());
}

// Both objects go off first, so the chosen one passes from off to on even if it was already on. An
// animation that starts in OnEnable, as PopupMotion does, then plays again.
void SettingViewController::SwitchAnimations(engine::ObjectId on) {
    popup_kit::Show(world(), settingViewAppearAnimationObject, false);
    popup_kit::Show(world(), settingViewDisppearAnimationObject, false);
    popup_kit::Show(world(), on, true);
}

void SettingViewController::ViewWillAppear() {
    // The closing fade leaves this alpha at 0, so a reopened popup would be invisible without the
    // reset.
    if (engine::ui::CanvasGroup* canvas = popup_kit::GroupOf(world(), viewCanvas))
        canvas->alpha = 1;
    didCloseSetting = true;
    auto opened = WhileAlive(this, [](SettingViewController& vc) {
        vc.didCloseSetting = false;
        popup_kit::Show(vc.world(), vc.settingViewAppearAnimationObject, false);
    });
    if (engine::ui::Image* shadow = popup_kit::ImageOf(world(), BackgroundShadow)) {
        tw::DOFade(shadow, kShadowAlpha, kFade).OnComplete(opened);
    } else {
        // Without a backdrop image there is no tween to end, so a timer of the same length runs
        // the callback; otherwise the popup could never be closed.
        Invoke("Opened", kFade, opened);
    }
    SwitchAnimations(settingViewAppearAnimationObject);
}

void SettingViewController::CloseView() {
    if (didCloseSetting) return;
    didCloseSetting = true;
    if (UIViewController::Instance) {
        // The stack entry goes before the fade starts, not when it ends.
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
    }
    ViewWillDisappear();
}

void SettingViewController::ViewWillDisappear() {
    auto closed = WhileAlive(this, [](SettingViewController& vc) {
        popup_kit::Show(vc.world(), vc.settingViewDisppearAnimationObject, false);
        // The object must stay active until the fade is over; the next enable starts the appearing
        // again.
        vc.gameObject()->SetActive(false);
    });
    if (engine::ui::Image* shadow = popup_kit::ImageOf(world(), BackgroundShadow)) {
        tw::DOFade(shadow, 0.0f, kFade).OnComplete(closed);
    } else {
        Invoke("Closed", kFade, closed);
    }
    if (engine::ui::CanvasGroup* canvas = popup_kit::GroupOf(world(), viewCanvas)) {
        tw::DOFade(canvas, 0.0f, kFade);
    }
    SwitchAnimations(settingViewDisppearAnimationObject);
}
