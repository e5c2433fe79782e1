#pragma once
// Plays the key frames as one sequence of rotation tweens of `self`, each in
// its frame's rotate mode, with the frame's ease or curve. Before the first
// frame `self` becomes the own rectangle. With finishToCompleteRotate the
// sequence ends with a rotation to completeSequence. Disabling kills the
// sequence without completion; with startFromZero the rotation is then set
// to (0, 0, 0) in world space.
#include <vector>

#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"

class GUIRotateSeqenceAnimation : public GUISequenceAnimation {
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

    // Shared with GUIObjectRotateSeqenceAnimation.
    static engine::SequenceHandle BuildRotateSequence(engine::Transform* target,
                                                      const std::vector<GUIRotate>& frames,
                                                      bool finishToCompleteRotate,
                                                      const GUIRotate& completeSequence);
    static void KillRotateSequence(engine::SequenceHandle& sequence, engine::Transform* target,
                                   bool startFromZero);
};
