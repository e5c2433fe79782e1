/*
 * Keeps a list of named clip states and lets one of them move the object. Play picks the state and
 * poses the object at once; between OnEnable and OnDisable the frame driver calls Tick, which
 * advances that state's cursor, writes the pose and then sends the events it passed. Stopping
 * rewinds the cursor but leaves the transform alone, so the object keeps its last pose.
 */
#include "platform/anim/Animation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

void Animation::AddClip(ClipPtr clip) {
    if (!clip) return;
    const std::string name = clip->name;
    AddClip(std::move(clip), name);
}

void Animation::AddClip(ClipPtr clip, const std::string& name) {
    if (!clip) return;
    // Replacing a clip keeps its place in the list but gives it a new cursor and stops it, so it
    // needs another Play.
    for (AnimationState& s : states_) {
        if (s.name == name) {
            s.cursor = ClipCursor{std::move(clip)};
            s.playing = false;
            return;
        }
    }
    states_.push_back({name, ClipCursor{std::move(clip)}, false});
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = state(name);
    if (!target) {
        Log::Warning("Animation: no clip '" + name + "' on '" + gameObject()->name() + "'");
        return false;
    }
    for (AnimationState& s : states_) {
        if (&s != target) s.playing = false;
    }
    if (target->playing) return true;
    target->playing = true;
    target->cursor.time = 0;
    target->cursor.fresh = true;
    // Shows the starting pose now instead of waiting for the next Tick.
    target->cursor.Apply(*transform());
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.playing = false;
        s.cursor.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = state(name)) {
        s->playing = false;
        s->cursor.time = 0;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = state(name);
    return s && s->playing;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_) {
        if (s.playing) return true;
    }
    return false;
}

const AnimationState* Animation::state(const std::string& name) const {
    for (const AnimationState& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

AnimationState* Animation::state(const std::string& name) {
    for (AnimationState& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void Animation::OnEnable() {
    world().System<AnimationDriver>().Add(this);
}

void Animation::OnDisable() {
    if (auto* driver = world().FindSystem<AnimationDriver>()) driver->Remove(this);
}

void Animation::Tick(float deltaTime) {
    const uint64_t self = serial();
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].playing) continue;
        std::vector<std::string> events;
        const bool ended = states_[i].cursor.Advance(
            deltaTime, [&](const AnimationEvent& e) { events.push_back(e.functionName); });
        states_[i].cursor.Apply(*transform());
        // Cleared before the events go out, so a handler sees the clip as ended, and a handler
        // that plays it again does not have its flag overwritten.
        if (ended) states_[i].playing = false;
        for (const std::string& name : events) {
            // The remaining events are dropped once the world no longer finds this component,
            // which a handler may have caused.
            if (!world().FindComponentBySerial(self)) return;
            gameObject()->SendMessage(name, std::any{}, SendMessageOptions::DontRequireReceiver);
        }
        break;  // one clip plays at a time
    }
}

}  // namespace engine
