#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(World* world, ObjectId id, std::string name)
    : world_(world), id_(id), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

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
    activeSelf_ = active;
    if (!parentActive) return;  // the effective state does not change
    world_->HierarchyActiveChanged(this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(raw);
}

}  // namespace engine
