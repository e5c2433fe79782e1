#pragma once
// The alpha fade of a screen's canvas group, shared by the screen
// controllers: a fade in or out over a duration, then a completion step that
// runs only while the controller is alive. A new fade stops the one still
// running, so a screen that appears is never switched off by the end of an
// earlier disappearance. Without a canvas group the completion runs at once.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/TweenHandle.h"

namespace engine::ui {
class CanvasGroup;
}

class ScreenCanvasFade {
  public:
    // Fades the group on `groupObject` to `alpha` over `seconds` after
    // `delay`; `done` runs at the end while `owner` lives.
    void FadeTo(engine::Component& owner, engine::ObjectId groupObject, float alpha, float seconds,
                float delay, std::function<void()> done);
    bool IsFading() const { return fade_.IsActive(); }

    // The canvas group on an object, or null.
    static engine::ui::CanvasGroup* Group(engine::World& world, engine::ObjectId object);
    // Sets the sorting order of the canvas on an object, if any.
    static void SetSortingOrder(engine::World& world, engine::ObjectId object, int order);
    static void SetActive(engine::World& world, engine::ObjectId object, bool active);

  private:
    engine::TweenHandle fade_;
};
