#pragma once
// What the controllers of the screens with a canvas share (home, play, level
// complete, level select and chapter select): the screen's objects, the two
// view events, and the alpha fade of the screen's canvas group.
//   FadeIn(owner, delay, then) - switches CanvasObject on, stops a fade still
//                                running, fades the group to 1 over
//                                fadeInDuration after `delay`, then sets the
//                                canvas's sorting order to 1 and runs `then`;
//   FadeOut(owner, then)       - stops a fade still running, fades the group to 0
//                                over fadeOutDuration, then sets the order to 0,
//                                runs `then` and switches CanvasObject off.
// A screen that appears is thus never switched off by the end of an earlier
// disappearance. Without a canvas group the steps after a fade run at once;
// they run only while the controller (`owner`) lives. The controllers raise
// onViewWillAppear and onViewWillDisAppear themselves, as their screens need.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/TweenHandle.h"
#include "screens/shell/IViewControllerDelegate.h"

namespace engine::ui {
class CanvasGroup;
}

class FadingScreen : public IViewControllerDelegate {
  public:
    engine::Event<> onViewWillAppear;
    engine::Event<> onViewWillDisAppear;
    engine::ObjectId ViewCanvasGroup;  // the object of the screen's canvas group
    engine::ObjectId CanvasObject;     // the screen, switched on and off
    engine::ObjectId canvas;           // the object of the screen's canvas
    float fadeOutDuration = 0.5f;
    float fadeInDuration = 0.5f;

    // Between the start of FadeIn and the start of FadeOut.
    bool isShown() const { return shown_; }

  protected:
    void FadeIn(engine::Component& owner, float delay, std::function<void()> then = {});
    void FadeOut(engine::Component& owner, std::function<void()> then = {});
    void SetSortingOrder(engine::Component& owner, int order) const;
    void SetScreenActive(engine::Component& owner, bool active) const;
    engine::ui::CanvasGroup* Group(engine::Component& owner) const;

  private:
    void FadeTo(engine::Component& owner, float alpha, float seconds, float delay,
                std::function<void()> done);

    engine::TweenHandle fade_;
    bool shown_ = false;
};
