#pragma once
// The local-scale sequence of a rectangle set in the scene (`self`). Its
// origin is (0, 0, 0) with startFromZero, else the scale `self` had when this
// component was created. Disabling kills the sequence with completion and,
// with finishToCompleteRotate, then sets the scale to completeSequence at once.
#include <vector>

#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"

class GUIObjectScaleSequenceAnimation : public GUISequenceAnimation {
  public:
    std::vector<GUIKeyFrame> allSequence;
    bool startFromZero = false;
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
    void TakeOrigin();
    void Begin();
    bool originTaken_ = false;
};
