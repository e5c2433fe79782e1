#pragma once
// What the two scale-sequence components share: their key frames and
// completion step, the start rule (before the first frame, or on each enable
// with PlayOnEnable) and the sequence they build. Each member decides its own
// origin and what a disable does.
#include <vector>

#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"

class GUIScaleSequenceBase : public GUISequenceAnimation {
  public:
    std::vector<GUIKeyFrame> allSequence;
    bool finishToCompleteRotate = false;
    GUIKeyFrame completeSequence;
    engine::Vector3 originScale = engine::Vector3::one();
    engine::Transform* self = nullptr;

    void Start() override;
    void OnEnable() override;
    // The frames in order as local-scale tweens; with finishToCompleteRotate a
    // tween to completeSequence when the sequence completes; loops restart.
    void Play() override;

  protected:
    // The start rule fired: reset the scale to the origin and schedule Play.
    virtual void Begin();
};
