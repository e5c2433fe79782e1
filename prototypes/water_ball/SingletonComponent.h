#pragma once
// Game-wide singletons made by a small loader from the object template
// "Singletons": the first time any singleton is read (or Ensure is called),
// the loader makes one object from the template, keeps it across scene
// loads and registers each singleton component on it under its class.
//
// SingletonComponent<> is the common base; SingletonComponent<T> adds the
// typed access of class T. The loader's state (the object, the count, one
// registration per class) belongs to the world, so a new world starts over
// and a destroyed singleton reads as nothing.
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/GameObject.h"

namespace water_ball {

inline constexpr const char* kSingletonsTemplate = "Singletons";

template <class T = void>
class SingletonComponent;

template <>
class SingletonComponent<void> : public engine::Component {
  public:
    struct Initializer {
        // The number of singletons the loader registered.
        static int singletonCount();
        // Runs the loader once per world.
        static void Run();
    };

    // Runs the loader if it has not run.
    static void Ensure();
    static engine::GameObject* singletonsObject();
    // The component of that type or class name on the singletons' object,
    // or null (also without the object).
    template <class U>
    static U* GetSingleton() {
        engine::GameObject* o = singletonsObject();
        return o ? o->GetComponent<U>() : nullptr;
    }
    static SingletonComponent<>* GetSingleton(std::string_view className);
    // The component as a singleton base when its class is one, else null.
    static SingletonComponent<>* SingletonCast(engine::Component* component);

    // The class name the loader and the lookups know it by.
    virtual std::string_view ClassName() const = 0;

  protected:
    // Registers this component as the singleton of its class.
    virtual void RegisterFromLoad() = 0;
    static engine::Component* Stored(std::type_index type);
    // Stores `incoming` as the singleton of `type`, with two warnings when
    // one was already set.
    static void Store(std::type_index type, engine::Component* incoming);
};

template <class T>
class SingletonComponent : public SingletonComponent<> {
  public:
    // The singleton of T once the loader ran; null when the template has
    // none (or it is gone).
    static T* singleton() {
        Ensure();
        return static_cast<T*>(Stored(std::type_index(typeid(T))));
    }
    static void SetSingletonFromLoad(T* incoming) { Store(std::type_index(typeid(T)), incoming); }

  protected:
    void RegisterFromLoad() override { SetSingletonFromLoad(static_cast<T*>(this)); }
};

// Triggers the loader when its object is made.
class SingletonEnsure : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace water_ball
