#pragma once
// The clip player: clips by name, one playing at a time, each with its
// state (time, normalised time, speed). Play of the clip that already plays
// goes on without rewinding; a clip that does not loop stops at its end and
// keeps normalised time 1 until it is played again.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationDriver.h"
#include "platform/anim/ClipCursor.h"
#include "platform/engine/Component.h"

namespace engine {

struct AnimationState {
    std::string name;
    ClipCursor cursor;
    bool playing = false;

    float normalizedTime() const { return cursor.normalizedTime(); }
    float time() const { return cursor.time; }
    float length() const { return cursor.length(); }
};

class Animation : public Component, private Animated {
  public:
    // Adds a clip under its own name (or replaces one of that name).
    void AddClip(ClipPtr clip);
    void AddClip(ClipPtr clip, const std::string& name);
    // False (and a warning) for an unknown name.
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // The state of a clip, or null.
    const AnimationState* state(const std::string& name) const;
    AnimationState* state(const std::string& name);
    int clipCount() const { return static_cast<int>(states_.size()); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Tick(float deltaTime) override;
    std::vector<AnimationState> states_;
};

}  // namespace engine
