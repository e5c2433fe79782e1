/*
 * Runs a screen's alpha fades and the steps that follow them. FadeIn and FadeOut record whether
 * the screen is shown and hand their closing steps to FadeTo as a closure. FadeTo keeps a single
 * tween handle, so a new fade takes the place of the one before it.
 */
#include "screens/shell/FadingScreen.h"

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "toolkit/views/FadeTweens.h"

engine::ui::CanvasGroup* FadingScreen::Group(engine::Component& owner) const {
    engine::GameObject* object = owner.world().Get(ViewCanvasGroup);
    return object ? object->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

void FadingScreen::SetSortingOrder(engine::Component& owner, int order) const {
    engine::GameObject* object = owner.world().Get(canvas);
    if (!object) return;
    if (auto* c = object->GetComponent<engine::ui::Canvas>()) c->sortingOrder = order;
}

void FadingScreen::SetScreenActive(engine::Component& owner, bool active) const {
    if (engine::GameObject* object = owner.world().Get(CanvasObject)) object->SetActive(active);
}

void FadingScreen::FadeTo(engine::Component& owner, float alpha, float seconds, float delay,
                          std::function<void()> done) {
    fade_.Kill();
    fade_ = FadeTweens::DOFade(Group(owner), alpha, seconds);
    // With no active tween, `done` runs before FadeTo returns, so the caller's `then` has finished
    // by the time FadeIn or FadeOut returns.
    if (!fade_.IsActive()) {
        done();
        return;
    }
    if (delay > 0) fade_.SetDelay(delay);
    // The closing steps hold raw pointers to the screen and its owner, so the component is looked
    // up again by serial when the fade ends.
    const uint64_t serial = owner.serial();
    fade_.OnComplete([serial, done = std::move(done)] {
        engine::World* world = engine::World::Current();
        if (world && world->FindComponentBySerial(serial)) done();
    });
}

void FadingScreen::FadeIn(engine::Component& owner, float delay, std::function<void()> then) {
    shown_ = true;
    fade_.Kill();
    SetScreenActive(owner, true);
    FadeTo(owner, 1, fadeInDuration, delay, [this, &owner, then = std::move(then)] {
        SetSortingOrder(owner, 1);
        if (then) then();
    });
}

void FadingScreen::FadeOut(engine::Component& owner, std::function<void()> then) {
    shown_ = false;
    FadeTo(owner, 0, fadeOutDuration, 0, [this, &owner, then = std::move(then)] {
        SetSortingOrder(owner, 0);
        // `then` runs while this fade has not yet switched the screen's object off.
        if (then) then();
        SetScreenActive(owner, false);
    });
}
