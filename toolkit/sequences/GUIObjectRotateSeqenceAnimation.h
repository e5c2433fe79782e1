#pragma once
// The rotation sequence of GUIRotateSeqenceAnimation on a rectangle set in
// the scene (`self`).
#include <vector>

#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"

class GUIObjectRotateSeqenceAnimation : public GUISequenceAnimation {
  public:
    std::vector<GUIRotate> allSequence;
    bool PlayOnStart = true;
    bool startFromZero = false;
    bool finishToCompleteRotate = false;
    GUIRotate completeSequence;
    engine::Transform* self = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
};
