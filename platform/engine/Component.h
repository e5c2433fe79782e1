#pragma once
// Base of every behaviour attached to a game object. The world calls the
// lifecycle hooks: Awake once when the object first becomes active, OnEnable /
// OnDisable as the component becomes active-and-enabled or stops being so,
// Start once before its first Update, Update / LateUpdate / FixedUpdate each
// frame, OnDestroy once (after OnDisable) when it is destroyed, and the
// application's pause and quit hooks.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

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
};

}  // namespace engine

// Component::GetComponent is defined in GameObject.h, which every user of a
// component includes.
