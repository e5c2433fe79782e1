#pragma once
// The alpha sequence of a canvas group set in the scene (`self`), from 0
// with startFromZero, else from the group's alpha when this component was
// created.
#include "platform/ui/CanvasGroup.h"
#include "toolkit/sequences/GUIAlphaSequenceBase.h"

class GUIObjectFadeSequenceAnimation : public GUIAlphaSequenceBase<engine::ui::CanvasGroup> {
  public:
    bool startFromZero = false;

    void Awake() override { TakeOrigin(); }
    void Play() override {
        TakeOrigin();
        GUIAlphaSequenceBase::Play();
    }

  private:
    void TakeOrigin() {
        if (originTaken_ || !selfWatch_.Check(self)) return;
        originAlpha = startFromZero ? 0.0f : AlphaOf(*self);
        originTaken_ = true;
    }
    bool originTaken_ = false;
};
