#pragma once
// A clip: a named stretch of time with optional key-framed tracks for the
// object's local position, rotation (Euler degrees) and scale, and events
// that call a method by name (SendMessage) on the object when play passes
// their time. No skeletons: a clip moves the object it plays on.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Transform;

struct AnimationKey {
    float time = 0;
    Vector3 value;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float seconds, bool loops = false)
        : name(std::move(clipName)), length(seconds), loop(loops) {}

    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationKey> position, rotation, scale;  // keys sorted by time
    std::vector<AnimationEvent> events;

    AnimationClip& AddEvent(float time, std::string functionName) {
        events.push_back({time, std::move(functionName)});
        return *this;
    }
    // Puts the clip's pose at `time` (clamped into the clip) on `target`;
    // tracks without keys leave their part alone.
    void Sample(Transform& target, float time) const;

    static std::shared_ptr<AnimationClip> Make(std::string name, float length, bool loop = false) {
        return std::make_shared<AnimationClip>(std::move(name), length, loop);
    }
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The events of `clip` whose time lies in (from, to] of one pass of the clip.
std::vector<const AnimationEvent*> EventsBetween(const AnimationClip& clip, float from, float to);

}  // namespace engine
