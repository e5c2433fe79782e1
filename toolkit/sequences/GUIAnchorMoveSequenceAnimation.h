#pragma once
// Plays the key frames as one sequence of anchored-position tweens of `self`
// (its own rectangle when not set). With setToCompletePosition the sequence
// ends with a tween to completePosition over completeDuration, and disabling
// the object puts the rectangle there at once.
#include <vector>

#include "platform/tween/LoopType.h"
#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"

class GUIAnchorMoveSequenceAnimation : public GUISequenceAnimation {
  public:
    std::vector<GUIAnchorMove> allSequence;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    bool setToCompletePosition = false;
    engine::Vector2 completePosition;
    float completeDuration = 0.05f;
    engine::Transform* self = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
};
