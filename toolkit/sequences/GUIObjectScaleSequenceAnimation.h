#pragma once
// The local-scale sequence of a rectangle set in the scene (`self`). Its
// origin is (0, 0, 0) with startFromZero, else the scale `self` had when this
// component was created. Disabling kills the sequence with completion and,
// with finishToCompleteRotate, then sets the scale to completeSequence at once.
#include "toolkit/sequences/GUIScaleSequenceBase.h"

class GUIObjectScaleSequenceAnimation : public GUIScaleSequenceBase {
  public:
    bool startFromZero = false;

    void Awake() override;
    void OnDisable() override;

  protected:
    void Begin() override;

  private:
    void TakeOrigin();
    bool originTaken_ = false;
};
