#pragma once
// Base of every game-wide service: the object publishes itself as the static
// Instance when it is created (subclasses that override Awake call
// SingleInstance<T>::Awake() first) and others reach it there. The last object
// created wins. Unlike a bare static pointer, Instance is cleared when the
// published object is destroyed, so a reader finds "nothing", never a dead
// object; a service that must outlive its scene marks itself to survive loads.
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"

template <class T>
class SingleInstance : public engine::Component {
  public:
    static inline T* Instance = nullptr;

    void Awake() override { Publish(); }
    void OnDestroy() override { Unpublish(); }

  protected:
    void Publish() {
        static const bool registered = engine::ResetRegistry::Add(
            std::string("SingleInstance:") + typeid(T).name(), [] { Instance = nullptr; });
        (void)registered;
        Instance = static_cast<T*>(this);
    }
    void Unpublish() {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};
