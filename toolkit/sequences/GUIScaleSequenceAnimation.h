#pragma once
// Plays the key frames as one sequence of local-scale tweens of `self` (its
// own rectangle when not set), from originScale, the scale it had when the
// object was created; the scale is reset to it when the start rule fires.
// With finishToCompleteRotate the sequence ends with a tween to
// completeSequence. Disabling pauses the sequence (it is not killed).
#include "toolkit/sequences/GUIScaleSequenceBase.h"

class GUIScaleSequenceAnimation : public GUIScaleSequenceBase {
  public:
    void Awake() override;
    void OnDisable() override;
};
