/*
 * Runs a state machine whose states each name a clip. SetController copies the parameters and
 * enters the first state; the setters only store values, and nothing reacts to them until the next
 * Tick. Tick tries a transition, advances the cursor, writes the pose and then sends the events
 * passed. Parameters of every type share one float field, and both Play and transitions change
 * state through Enter.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: the same name gives the same id in every run.
    uint32_t h = 2166136261u;
    // Reading the bytes as unsigned gives the same id whether or not the platform's char is
    // signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    params_.clear();
    // The pointer refers into the controller's own state list, so it must not outlive a change of
    // controller.
    current_ = nullptr;
    if (!controller_) return;
    // Values are kept per animator, so animators that share a controller do not affect each other.
    for (const AnimatorParameter& p : controller_->parameters)
        params_.push_back({p, p.defaultValue, StringToHash(p.name)});
    if (!controller_->states.empty()) Enter(&controller_->states.front(), 0);
}

Animator::Param* Animator::FindParam(const std::string& name) {
    for (Param& p : params_) {
        if (p.desc.name == name) return &p;
    }
    return nullptr;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
    for (const Param& p : params_) {
        if (p.desc.name == name) return &p;
    }
    return nullptr;
}

Animator::Param* Animator::FindParam(int hash) {
    for (Param& p : params_) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

namespace {
void Missing(const std::string& name) {
    Log::Warning("Animator: no parameter '" + name + "'");
}
}  // namespace

// The parameter's declared type is not checked: true is stored as 1 and false as 0, even in a
// float parameter.
void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = FindParam(name)) {
        p->value = value ? 1.0f : 0.0f;
    } else {
        Missing(name);
    }
}

bool Animator::GetBool(const std::string& name) const {
    const Param* p = FindParam(name);
    return p && p->value != 0;
}

// A trigger is a bool that stays set until a transition consumes it or ResetTrigger clears it, so
// it can wait over many frames.
void Animator::SetTrigger(const std::string& name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(const std::string& name) {
    SetBool(name, false);
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Param* p = FindParam(name)) {
        p->value = value;
    } else {
        Missing(name);
    }
}

float Animator::GetFloat(const std::string& name) const {
    const Param* p = FindParam(name);
    return p ? p->value : 0.0f;
}

// Stored as a float, which holds whole numbers exactly up to 16777216.
void Animator::SetInteger(const std::string& name, int value) {
    SetFloat(name, static_cast<float>(value));
}

int Animator::GetInteger(const std::string& name) const {
    // The cast drops the fraction: 2.7 reads as 2.
    return static_cast<int>(GetFloat(name));
}

// Unlike the setter by name, an unknown hash is ignored without a warning.
void Animator::SetBool(int hash, bool value) {
    if (Param* p = FindParam(hash)) p->value = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(int hash) {
    SetBool(hash, true);
}

void Animator::SetFloat(int hash, float value) {
    if (Param* p = FindParam(hash)) p->value = value;
}

// The layer argument is ignored. Before any state is entered the result has an empty name and zero
// length.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!current_) return info;
    info.name = current_->name;
    info.nameHash = StringToHash(current_->name);
    info.tag = current_->tag;
    info.normalizedTime = cursor_.normalizedTime();
    info.length = cursor_.length();
    info.loop = cursor_.clip && cursor_.clip->loop;
    return info;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const AnimatorStateDesc* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("Animator: no state '" + stateName + "'");
        return;
    }
    Enter(s, normalizedTime);
}

void Animator::Enter(const AnimatorStateDesc* state, float normalizedTime) {
    current_ = state;
    cursor_ = ClipCursor{state->clip};
    cursor_.speed = state->speed;
    // Turns the fraction into seconds: 0.5 of a two-second clip starts at 1.
    cursor_.time = normalizedTime * cursor_.length();
    // A controller may be set before there is an object to pose; Awake then applies the pose.
    if (gameObject()) cursor_.Apply(*transform());
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // All conditions must hold, and one that names an unknown parameter fails. With no conditions
    // only the exit time can hold the transition back.
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        const float v = p->value;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            // An exact comparison, which suits bools and whole numbers better than computed
            // fractions.
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    // The exit time is a fraction of the clip, so 0.9 on a two-second clip means 1.8 seconds.
    if (t.hasExitTime && cursor_.normalizedTime() < t.exitTime) return false;
    return true;
}

void Animator::Consume(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const auto it = std::find_if(params_.begin(), params_.end(),
                                     [&](const Param& p) { return p.desc.name == c.parameter; });
        // Only triggers are used up; bools and numbers keep their values and can satisfy later
        // transitions.
        if (it != params_.end() && it->desc.type == AnimatorParameterType::Trigger) it->value = 0;
    }
}

bool Animator::TryTransition() {
    if (!controller_ || !current_) return false;
    // Any-state transitions first, then the current state's, in the order given.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            const bool any = t.from.empty();
            // An empty source name marks an any-state transition: pass 0 takes only those, pass 1
            // only the others.
            if ((pass == 0) != any) continue;
            if (!any && t.from != current_->name) continue;
            // Without this, an any-state transition whose bool stays true would restart its own
            // target every frame.
            if (any && t.to == current_->name && !t.canTransitionToSelf) continue;
            if (!Holds(t)) continue;
            const AnimatorStateDesc* to = controller_->FindState(t.to);
            // Checked before Consume, so a transition to an unknown state does not use up its
            // trigger.
            if (!to) continue;
            Consume(t);
            Enter(to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Awake() {
    if (controller_ && current_) cursor_.Apply(*transform());
}

void Animator::OnEnable() {
    world().System<AnimationDriver>().Add(this);
}

void Animator::OnDisable() {
    if (auto* driver = world().FindSystem<AnimationDriver>()) driver->Remove(this);
}

void Animator::Tick(float deltaTime) {
    if (!controller_ || !current_) return;
    // At most one transition per frame, checked before the clip moves on.
    TryTransition();
    std::vector<std::string> events;
    // This speed multiplies the frame time on top of the state's own speed, which Enter gave the
    // cursor. At 0 the clip gets no time, but transitions are still tried.
    cursor_.Advance(deltaTime * speed,
                    [&](const AnimationEvent& e) { events.push_back(e.functionName); });
    cursor_.Apply(*transform());
    const uint64_t self = serial();
    for (const std::string& name : events) {
        if (!world().FindComponentBySerial(self)) return;
        gameObject()->SendMessage(name, std::any{}, SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace engine
