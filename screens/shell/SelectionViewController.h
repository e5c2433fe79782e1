#pragma once
// The controller of a selection screen (chapter or level select): it only
// fades the screen's canvas group in and out. Appearing fades the alpha to 1
// over fadeInDuration (after appearDelay) and then raises the canvas's sorting
// order to 1; disappearing fades to 0 over fadeOutDuration, then drops the
// order to 0 and switches CanvasObject off. onViewWillAppear and
// onViewWillDisAppear are raised as the fades start.
//
// Appearing switches CanvasObject on again, and stops a fade-out still
// running, so a screen that is shown is never switched off by an earlier
// disappearance.
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/TweenHandle.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

class SelectionViewBase : public IViewControllerDelegate {
  public:
    engine::Event<> onViewWillAppear;
    engine::Event<> onViewWillDisAppear;
    engine::ObjectId ViewCanvasGroup;  // the object of the screen's canvas group
    engine::ObjectId CanvasObject;
    engine::ObjectId canvas;  // the object of the screen's canvas
    float fadeOutDuration = 0.5f;
    float fadeInDuration = 0.5f;

    bool isShown() const { return shown_; }

  protected:
    // Fades in after `delay`; `owner` is the controller component.
    void FadeInCanvasGroup(engine::Component& owner, float delay);
    void FadeOutCanvasGroup(engine::Component& owner);

  private:
    void SetSortingOrder(engine::Component& owner, int order);
    engine::ui::CanvasGroup* Group(engine::Component& owner) const;

    engine::TweenHandle fade_;
    bool shown_ = false;
};

template <class T>
class SelectionViewController : public SingleInstance<T>, public SelectionViewBase {};
