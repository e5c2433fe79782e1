#pragma once
// The description an animator runs: parameters (bool, trigger, float, int),
// states (each with an optional clip and a speed) and transitions between
// them. A transition fires when all its conditions hold and, with an exit
// time, once the state's normalised time has reached it; triggers it reads
// are used up. Transitions from the "any state" are checked first.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of `from`
    // A transition from any state may also lead to the state it starts from.
    bool canTransitionToSelf = false;
};

struct AnimatorStateDesc {
    std::string name;
    ClipPtr clip;
    float speed = 1;
    std::string tag;
};

class AnimatorController {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDesc> states;  // the first is the default state
    std::vector<AnimatorTransition> transitions;

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type,
                                     float defaultValue = 0) {
        parameters.push_back({std::move(name), type, defaultValue});
        return *this;
    }
    AnimatorController& AddState(std::string name, ClipPtr clip = nullptr, float speed = 1) {
        states.push_back({std::move(name), std::move(clip), speed, {}});
        return *this;
    }
    AnimatorController& AddTransition(AnimatorTransition t) {
        transitions.push_back(std::move(t));
        return *this;
    }
    const AnimatorStateDesc* FindState(const std::string& name) const {
        for (const auto& s : states) {
            if (s.name == name) return &s;
        }
        return nullptr;
    }
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
