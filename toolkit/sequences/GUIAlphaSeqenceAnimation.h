#pragma once
// The alpha sequence of the image on its own object (`self` when not set),
// from the alpha the image had when the object was created.
#include "platform/ui/Image.h"
#include "toolkit/sequences/GUIAlphaSequenceBase.h"

class GUIAlphaSeqenceAnimation : public GUIAlphaSequenceBase<engine::ui::Image> {
  public:
    void Awake() override {
        if (!selfWatch_.Check(self)) self = GetComponent<engine::ui::Image>();
        if (selfWatch_.Check(self)) originAlpha = AlphaOf(*self);
    }
    void OnEnable() override {
        if (!selfWatch_.Check(self)) self = GetComponent<engine::ui::Image>();
        GUIAlphaSequenceBase::OnEnable();
    }
};
