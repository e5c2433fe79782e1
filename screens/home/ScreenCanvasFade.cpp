/*
 * Drives a canvas group's alpha with one tween handle per fader and offers static helpers that
 * look objects up by id. The helpers do nothing, or give null, when the object or the component
 * they need is gone.
 */
#include "screens/home/ScreenCanvasFade.h"

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "toolkit/views/FadeTweens.h"

engine::ui::CanvasGroup* ScreenCanvasFade::Group(engine::World& world, engine::ObjectId object) {
    engine::GameObject* found = world.Get(object);
    return found ? found->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

void ScreenCanvasFade::SetSortingOrder(engine::World& world, engine::ObjectId object, int order) {
    engine::GameObject* found = world.Get(object);
    if (!found) return;
    if (auto* canvas = found->GetComponent<engine::ui::Canvas>()) canvas->sortingOrder = order;
}

void ScreenCanvasFade::SetActive(engine::World& world, engine::ObjectId object, bool active) {
    if (engine::GameObject* found = world.Get(object)) found->SetActive(active);
}

void ScreenCanvasFade::FadeTo(engine::Component& owner, engine::ObjectId groupObject, float alpha,
                              float seconds, float delay, std::function<void()> done) {
    fade_.Kill();
    fade_ = FadeTweens::DOFade(Group(owner.world(), groupObject), alpha, seconds);
    // No tween started, as without a group, so the completion runs now and `delay` is not waited
    // for.
    if (!fade_.IsActive()) {
        if (done) done();
        return;
    }
    if (delay > 0) fade_.SetDelay(delay);
    // The owner may be destroyed before the fade ends, so the callback keeps its serial and looks
    // it up instead of holding a pointer.
    const uint64_t serial = owner.serial();
    fade_.OnComplete([serial, done = std::move(done)] {
        engine::World* world = engine::World::Current();
        if (done && world && world->FindComponentBySerial(serial)) done();
    });
}
