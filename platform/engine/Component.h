#pragma once
// Base of every behaviour attached to a game object. The world calls the
// lifecycle hooks: Awake once when the object first becomes active, OnEnable /
// OnDisable as the component becomes active-and-enabled or stops being so,
// Start once before its first Update, Update / LateUpdate / FixedUpdate each
// frame, OnDestroy once (after OnDisable) when it is destroyed, and the
// application's pause and quit hooks.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    World& world() const;
    // Unique for the whole process; deferred references to a component hold it.
    uint64_t serial() const { return serial_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // --- lifecycle hooks -------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // --- physics contacts ----------------------------------------------------
    // Delivered after each fixed step (never from inside the physics
    // library) to the components of both objects of a pair whose contact
    // began or ended in that step; `other` is the other side's collider.
    // Bodies locked to the plane get the 2D forms.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter2D(Collider& other) {}
    virtual void OnTriggerExit2D(Collider& other) {}
    virtual void OnCollisionEnter2D(const Collision& collision) {}
    virtual void OnCollisionExit2D(const Collision& collision) {}

    // --- messages by method name -----------------------------------------------
    // A component answers the messages it names here; GameObject::SendMessage
    // calls the handler of every component of the object that answers.
    using MessageHandler = std::function<void(const std::any&)>;
    void AnswerMessage(std::string name, MessageHandler handler);
    void AnswerMessage(std::string name, std::function<void()> handler);
    bool AnswersMessage(std::string_view name) const;
    // Runs this component's handler for `name`; false when it has none.
    bool ReceiveMessage(std::string_view name, const std::any& argument);

    // --- timed calls by name ---------------------------------------------
    // A timed call runs on scaled time, after every Update of its frame, and
    // keeps running while the component is disabled; it ends with the component.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float period,
                         std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // --- routines ----------------------------------------------------------
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

  private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool pendingAwake_ = false;  // added during a batch (scene build, instantiate)
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool destroyQueued_ = false;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
};

// The argument of a message as a T, or `fallback` when it is absent or of
// another type.
template <class T>
T MessageArgument(const std::any& argument, T fallback = T{}) {
    if (const T* value = std::any_cast<T>(&argument)) return *value;
    return fallback;
}

}  // namespace engine

// Component::GetComponent is defined in GameObject.h, which every user of a
// component includes.
