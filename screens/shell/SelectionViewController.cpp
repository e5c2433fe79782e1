/*
 * Fades a selection screen's canvas group and applies the sorting order and visibility that belong
 * to each end state. Both directions share one tween handle and one shown flag, and each stops the
 * running fade before starting its own. WhenFaded attaches the closing steps to the new tween or
 * runs them directly.
 */
#include "screens/shell/SelectionViewController.h"

#include <functional>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "toolkit/views/FadeTweens.h"

engine::ui::CanvasGroup* SelectionViewBase::Group(engine::Component& owner) const {
    engine::GameObject* object = owner.world().Get(ViewCanvasGroup);
    return object ? object->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

void SelectionViewBase::SetSortingOrder(engine::Component& owner, int order) {
    engine::GameObject* object = owner.world().Get(canvas);
    if (!object) return;
    if (auto* c = object->GetComponent<engine::ui::Canvas>()) c->sortingOrder = order;
}

namespace {

// Runs `done` once the fade ends, only while the controller is alive; at once
// when there is nothing to fade.
void WhenFaded(engine::TweenHandle& fade, engine::Component& owner, std::function<void()> done) {
    if (!fade.IsActive()) {
        done();
        return;
    }
    // The steps capture the view and its owner by address, so the serial check keeps them from
    // touching a controller destroyed during the fade.
    const uint64_t serial = owner.serial();
    fade.OnComplete([serial, done = std::move(done)] {
        engine::World* world = engine::World::Current();
        if (world && world->FindComponentBySerial(serial)) done();
    });
}

}  // namespace

void SelectionViewBase::FadeInCanvasGroup(engine::Component& owner, float delay) {
    shown_ = true;
    // Stopping the old fade first keeps a fade-out's closing steps from switching off the object
    // activated below.
    fade_.Kill();
    if (engine::GameObject* object = owner.world().Get(CanvasObject)) object->SetActive(true);
    fade_ = FadeTweens::DOFade(Group(owner), 1, fadeInDuration);
    fade_.SetDelay(delay);
    WhenFaded(fade_, owner, [this, &owner] { SetSortingOrder(owner, 1); });
    // Listeners normally run while the fade is in progress and the order is not yet raised;
    // without an active tween the order is already 1 here.
    onViewWillAppear.Raise();
}

void SelectionViewBase::FadeOutCanvasGroup(engine::Component& owner) {
    shown_ = false;
    fade_.Kill();
    fade_ = FadeTweens::DOFade(Group(owner), 0, fadeOutDuration);
    WhenFaded(fade_, owner, [this, &owner] {
        SetSortingOrder(owner, 0);
        if (engine::GameObject* object = owner.world().Get(CanvasObject)) object->SetActive(false);
    });
    onViewWillDisAppear.Raise();
}
