#pragma once
// Plays the key frames as one sequence of local-scale tweens of `self` (its
// own rectangle when not set), from originScale, the scale it had when the
// object was created; the scale is reset to it when the start rule fires.
// With finishToCompleteRotate the sequence ends with a tween to
// completeSequence. Disabling pauses the sequence (it is not killed).
#include <vector>

#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"

class GUIScaleSequenceAnimation : public GUISequenceAnimation {
  public:
    std::vector<GUIKeyFrame> allSequence;
    bool finishToCompleteRotate = false;
    GUIKeyFrame completeSequence;
    engine::Vector3 originScale = engine::Vector3::one();
    engine::Transform* self = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

  private:
    void Begin();
};
