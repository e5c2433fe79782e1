#pragma once
// The alpha sequence of an image set in the scene (`self`), from 0 with
// startFromZero, else from the alpha it had when this component was created.
#include "platform/ui/Image.h"
#include "toolkit/sequences/GUIAlphaSequenceBase.h"

class GUIObjectAlphaSequenceAnimation : public GUIAlphaSequenceBase<engine::ui::Image> {
  public:
    bool startFromZero = false;

    void Awake() override { TakeOrigin(); }
    void Play() override {
        TakeOrigin();
        GUIAlphaSequenceBase::Play();
    }

  private:
    // A target wired after creation gives its alpha at the first Play instead.
    void TakeOrigin() {
        if (originTaken_ || !selfWatch_.Check(self)) return;
        originAlpha = startFromZero ? 0.0f : AlphaOf(*self);
        originTaken_ = true;
    }
    bool originTaken_ = false;
};
