#pragma once
// Where play stands in one clip: time, speed, and the step that moves it on,
// reporting every event passed (each pass of a looping clip) and the end of
// a clip that does not loop. Shared by the clip player and the animator.
#include <functional>

#include "platform/anim/AnimationClip.h"

namespace engine {

struct ClipCursor {
    ClipPtr clip;
    float time = 0;
    float speed = 1;
    bool fresh = true;  // events at time 0 fire on the first step

    float length() const { return clip && clip->length > 0 ? clip->length : 0; }
    // Time over length; grows past 1 for looping clips, stays at 1 at the end of others.
    float normalizedTime() const {
        const float l = length();
        return l > 0 ? time / l : 1.0f;
    }
    // Moves on by `seconds`; true when a clip that does not loop reached its end now.
    bool Advance(float seconds, const std::function<void(const AnimationEvent&)>& onEvent);
    // The pose of the current time on `target`.
    void Apply(Transform& target) const;
};

}  // namespace engine
