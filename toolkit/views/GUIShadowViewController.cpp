/*
 * Pairs a popup's backdrop fade with a swap between its two animation objects, and leaves the
 * final deactivation to the fade's completion callback.
 */
#include "toolkit/views/GUIShadowViewController.h"

#include "platform/engine/World.h"
#include "toolkit/views/FadeTweens.h"

void GUIShadowViewController::OnEnable() {
    // A missing backdrop needs no check here, since DOFade then returns an inactive handle.
    FadeTweens::DOFade(BackgroundShadow, kShadowAlpha, kFadeDuration);
    SwitchAnimations(settingViewAppearAnimationObject);
}

void GUIShadowViewController::CloseView() {
    SwitchAnimations(settingViewDisppearAnimationObject);
    if (!BackgroundShadow) {
        // Nothing to fade: close at once rather than never.
        gameObject()->SetActive(false);
        return;
    }
    // The callback keeps the serial rather than this, because the controller may be gone by the
    // time the fade ends.
    const uint64_t self = serial();
    FadeTweens::DOFade(BackgroundShadow, 0.0f, kFadeDuration).OnComplete([self] {
        engine::World* world = engine::World::Current();
        auto* controller = world ? world->ResolveComponent<GUIShadowViewController>(self) : nullptr;
        if (controller) controller->gameObject()->SetActive(false);
    });
}

void GUIShadowViewController::SwitchAnimations(engine::GameObject* on) {
    if (settingViewAppearAnimationObject) settingViewAppearAnimationObject->SetActive(false);
    if (settingViewDisppearAnimationObject) settingViewDisppearAnimationObject->SetActive(false);
    if (on) on->SetActive(true);
}
