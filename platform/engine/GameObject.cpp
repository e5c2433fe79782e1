/*
 * Implements activation, component ownership and message delivery for a scene node. The three send
 * calls differ only in which objects they pick; each hands over to DeliverMessage, which picks the
 * components. Targets are gathered as ids or serials before the first handler runs and looked up
 * again at their turn, because a handler may destroy or move objects while the message is on its
 * way.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(World* world, ObjectId id, std::string name)
    : world_(world), id_(id), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

// Nothing is cached: each call climbs to the root, and one inactive ancestor is enough to make the
// answer false.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    const bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject()->activeInHierarchy();
    // Set before the world is told, so that code run by the change already sees the new state
    // through activeInHierarchy.
    activeSelf_ = active;
    if (!parentActive) return;  // the effective state does not change
    world_->HierarchyActiveChanged(this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set and the component stored before the world hears of it, since transform(),
    // world() and GetComponent depend on both.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(raw);
}

bool GameObject::DeliverMessage(std::string_view name, const std::any& argument) {
    if (destroying_ || !activeInHierarchy()) return false;
    // Serials, so that a handler that destroys a component ends its turn.
    std::vector<uint64_t> receivers;
    for (const auto& c : components_) {
        if (!c->destroying_ && c->AnswersMessage(name)) receivers.push_back(c->serial());
    }
    bool answered = false;
    for (uint64_t serial : receivers) {
        if (Component* c = world_->FindComponentBySerial(serial)) {
            // The call stands left of the ||; the other way round, the first answer would
            // short-circuit it and later receivers would get nothing.
            answered = c->ReceiveMessage(name, argument) || answered;
        }
    }
    return answered;
}

namespace {
void ReportUnanswered(const GameObject& o, std::string_view name, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver) {
        Log::Error("SendMessage " + std::string(name) + " has no receiver on '" + o.name() + "'");
    }
}
}  // namespace

bool GameObject::SendMessage(std::string_view name, const std::any& argument,
                             SendMessageOptions options) {
    const bool answered = DeliverMessage(name, argument);
    if (!answered) ReportUnanswered(*this, name, options);
    return answered;
}

bool GameObject::BroadcastMessage(std::string_view name, const std::any& argument,
                                  SendMessageOptions options) {
    std::vector<ObjectId> targets;
    // If this object is inactive the walk visits nothing, so the message counts as unanswered.
    VisitSubtree(false, [&](GameObject* o) {
        targets.push_back(o->id());
        return true;
    });
    bool answered = false;
    for (ObjectId id : targets) {
        if (GameObject* o = world_->Get(id))
            answered = o->DeliverMessage(name, argument) || answered;
    }
    if (!answered) ReportUnanswered(*this, name, options);
    return answered;
}

bool GameObject::SendMessageUpwards(std::string_view name, const std::any& argument,
                                    SendMessageOptions options) {
    std::vector<ObjectId> targets;
    // Inactive objects are collected too but DeliverMessage turns them down; an active ancestor
    // above them still gets the message.
    for (Transform* t = &transform_; t; t = t->parent())
        targets.push_back(t->gameObject()->id());
    bool answered = false;
    for (ObjectId id : targets) {
        if (GameObject* o = world_->Get(id))
            answered = o->DeliverMessage(name, argument) || answered;
    }
    // Reported once, against the object the call began on, and only if no target answered.
    if (!answered) ReportUnanswered(*this, name, options);
    return answered;
}

}  // namespace engine
