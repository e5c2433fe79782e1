/*
 * Lays out the coin shop for the current launch and runs its animated closing. OnEnable starts the
 * appear animation and has SetUpView size the panel before the shop joins the popup stack.
 * CloseView leaves the stack at once but keeps the object on until DeactiveObject, so that the
 * disappear animation can play. didClickClose marks that interval and keeps OnDisable from popping
 * a second time.
 */
#include "screens/popups/IAPViewController.h"

#include "platform/engine/World.h"
#include "screens/guide/GuideViewController.h"
#include "screens/popups/PopupKit.h"
#include "screens/root/UIViewController.h"
#include "services/ads/IAdPolicy.h"

void IAPViewController::AnimationsOff() {
    popup_kit::Show(world(), AppearController, false);
    popup_kit::Show(world(), DisappearController, false);
}

void IAPViewController::OnEnable() {
    didClickClose = false;
    AnimationsOff();
    popup_kit::Show(world(), AppearController, true);
    SetUpView();
    if (UIViewController::Instance)
        UIViewController::Instance->PushViewToPresendingStack(gameObject());
}

void IAPViewController::OnDisable() {
    AnimationsOff();
    // Switched off from elsewhere while open: it must not stay on the stack.
    if (!didClickClose && UIViewController::Instance) {
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
    }
}

// Computes the offsets from the top, where downward is negative y. With both extra rows the offer
// sits at -98, the packs at -(98 + 178) = -276 and the panel is 1162.5 + 276 = 1438.5 high. In the
// normal view without an offer the packs sit at 0.
void IAPViewController::SetUpView() {
    float extra = 0;
    popup_kit::Show(world(), needMoreCoinMsg, !showNormalView);
    if (!showNormalView) extra += kNeedMoreCoinsHeight;
    const bool offered =
        UIViewController::Instance && UIViewController::Instance->displayedOnsaleThisLaunch;
    popup_kit::Show(world(), onSale, offered);
    if (offered) extra += kOnSaleHeight;
    // The rows shown stack from the top: the message, the offer, the packs.
    const float needTop = 0;
    const float saleTop = showNormalView ? 0 : kNeedMoreCoinsHeight;
    if (engine::Transform* row = popup_kit::Rect(world(), needMoreCoinMsg))
        row->SetAnchoredPosition({0, -needTop});
    if (engine::Transform* row = popup_kit::Rect(world(), onSale))
        row->SetAnchoredPosition({0, -saleTop});
    if (engine::Transform* column = popup_kit::Rect(world(), packs))
        column->SetAnchoredPosition({0, -extra});
    if (engine::Transform* view = popup_kit::Rect(world(), View)) {
        view->SetSizeDelta({kWidth, kHeight + extra});
    }
}

void IAPViewController::CloseView() {
    if (didClickClose) return;
    didClickClose = true;
    popup_kit::Show(world(), AppearController, false);
    // Off first, then on, so that the animation object is freshly enabled even if it was on
    // already.
    popup_kit::Show(world(), DisappearController, false);
    popup_kit::Show(world(), DisappearController, true);
    if (UIViewController::Instance) {
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
    }
    Invoke("DeactiveObject", kDeactivateDelay, [this] { DeactiveObject(); });
}

// Asks for the video now, not when the closing began, because readiness may change in between. The
// panel needs the guide presenter too; the shop goes off either way.
void IAPViewController::DeactiveObject() {
    IAdPolicy* ads = world().Find<IAdPolicy>();
    if (ads && ads->rewardVideoReady() && GuideViewController::Instance) {
        GuideViewController::Instance->ShowRewardVideoPanel();
    }
    gameObject()->SetActive(false);
}
