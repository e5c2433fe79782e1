#pragma once
// A named node of the scene tree that carries components. Objects are made
// and destroyed through the world; every deferred reference holds an ObjectId.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Transform.h"

namespace engine {

class World;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject {
  public:
    GameObject(World* world, ObjectId id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId id() const { return id_; }
    World& world() const { return *world_; }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // The template this object was made from ("" when built directly).
    const std::string& templatePath() const { return templatePath_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroying_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // First component of type T (or derived), enabled or not.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    // Depth-first over this object and its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](GameObject* o) {
            if (!found) found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](GameObject* o) {
            for (T* t : o->GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }

    // This object or the nearest ancestor that has a T.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler for `name` on every component of this object that
    // answers it (components in the order they were added). Inactive objects
    // get no messages. With RequireReceiver, a message nobody answers logs an
    // error. True when at least one component answered.
    bool SendMessage(std::string_view name, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    bool SendMessage(std::string_view name, SendMessageOptions options) {
        return SendMessage(name, std::any{}, options);
    }
    // The same on this object and every active descendant.
    bool BroadcastMessage(std::string_view name, const std::any& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same on this object and each of its ancestors.
    bool SendMessageUpwards(std::string_view name, const std::any& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Visits this object and its descendants in depth-first order; the visitor
    // returns false to stop. Inactive subtrees are skipped unless asked for.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(this)) return false;
        const auto kids = transform_.children();
        for (Transform* child : kids) {
            if (!child->gameObject()->VisitSubtree(includeInactive, visit)) return false;
        }
        return true;
    }

  private:
    friend class World;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    bool DeliverMessage(std::string_view name, const std::any& argument);

    World* world_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    std::string templatePath_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    bool dontDestroyOnLoad_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
