/*
 * Carries out what a component does through its owner and the world: enabling, messages by name,
 * timed calls and routines. Timed calls and routines are kept by the world under this component's
 * serial, which is how the cancel and query calls find them. These calls reach the world through
 * owner_, which is null until GameObject::Attach sets it, so a component's constructor can't use
 * them.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

World& Component::world() const {
    return owner_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // In these states only the flag changes and the world is not told.
    if (destroying_ || pendingAwake_ || !owner_->activeInHierarchy()) return;
    if (value) {
        world().Activate(this);
    } else {
        world().Deactivate(this);
    }
}

void Component::AnswerMessage(std::string name, MessageHandler handler) {
    // One handler per name: a repeated name replaces the old handler and keeps its place in the
    // list.
    for (auto& [n, h] : messages_) {
        if (n == name) {
            h = std::move(handler);
            return;
        }
    }
    messages_.emplace_back(std::move(name), std::move(handler));
}

void Component::AnswerMessage(std::string name, std::function<void()> handler) {
    AnswerMessage(std::move(name), [h = std::move(handler)](const std::any&) { h(); });
}

bool Component::AnswersMessage(std::string_view name) const {
    for (const auto& [n, h] : messages_) {
        if (n == name) return true;
    }
    return false;
}

bool Component::ReceiveMessage(std::string_view name, const std::any& argument) {
    if (destroying_) return false;
    for (const auto& [n, h] : messages_) {
        if (n != name) continue;
        const MessageHandler handler = h;  // the handler may replace itself
        handler(argument);
        // Return without another step of the loop: the handler may have added messages, and a
        // reallocated messages_ would leave n and h dangling.
        return true;
    }
    return false;
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    if (destroying_) return;
    World& w = world();
    // A negative delay counts as none: at time 10, a delay of -2 is due at 10, not 8.
    w.timers().Add(serial_, name, w.time().time + std::max(0.0f, delay), 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float period,
                                std::function<void()> call) {
    if (destroying_) return;
    World& w = world();
    w.timers().Add(serial_, name, w.time().time + std::max(0.0f, delay), period, std::move(call));
}

void Component::CancelInvoke() {
    world().timers().Cancel(serial_);
}

void Component::CancelInvoke(const std::string& name) {
    world().timers().Cancel(serial_, name);
}

bool Component::IsInvoking() const {
    return world().timers().Has(serial_);
}

bool Component::IsInvoking(const std::string& name) const {
    return world().timers().Has(serial_, name);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Like the engine we follow: an inactive object cannot start routines.
    if (destroying_ || !owner_->activeInHierarchy()) return 0;
    World& w = world();
    return w.routines().Start(serial_, owner_->id().generation, std::move(routine), w.time());
}

void Component::StopCoroutine(RoutineId id) {
    // StartCoroutine returns 0 when it refuses to start, so its result can be passed here
    // unchecked.
    if (id) world().routines().Stop(id);
}

void Component::StopAllCoroutines() {
    world().routines().StopOwner(serial_);
}

}  // namespace engine
