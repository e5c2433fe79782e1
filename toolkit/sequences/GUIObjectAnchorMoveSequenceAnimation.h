#pragma once
// The anchored-position sequence of a rectangle set in the scene (`self`),
// without a completion step: disabling the object kills the sequence with
// completion and, with setToCompletePosition, then puts the rectangle at
// completePosition.
#include <vector>

#include "platform/tween/LoopType.h"
#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"

class GUIObjectAnchorMoveSequenceAnimation : public GUISequenceAnimation {
  public:
    std::vector<GUIAnchorMove> allSequence;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    bool setToCompletePosition = false;
    engine::Vector2 completePosition;
    engine::Transform* self = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
};
