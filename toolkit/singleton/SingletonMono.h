#pragma once
// Lazy singleton: the Instance getter finds the scene's object of type T or
// makes one, under a per-type lock; the object survives scene loads and a
// duplicate destroys itself. Once the application is quitting, the getter
// returns nothing and never makes a new object.
//
// Only the destruction of the instance itself during shutdown ends the
// singleton. A destroyed duplicate changes nothing, and an instance destroyed
// while the game goes on is forgotten, so the next call finds or makes a
// fresh one instead of answering "nothing" for the rest of the run.
#include <mutex>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "toolkit/singleton/TypeName.h"

namespace Cross::Utils {

template <class T>
class SingletonMono : public engine::Component {
  public:
    static T* Instance() {
        RegisterReset();
        if (applicationIsQuitting) {
            engine::Log::Warning("[Singleton] Instance '" + toolkit::DemangledName(typeid(T)) +
                                 "' already destroyed on application quit. Won't create again - "
                                 "returning null.");
            return nullptr;
        }
        std::lock_guard lock(_lock);
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        if (_instance == nullptr) {
            _instance = world->FindObjectOfType<T>();
            if (world->FindObjectsOfType<T>().size() > 1) {
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more "
                    "than 1 singleton! Reopening the scene might fix it.");
                return _instance;
            }
            if (_instance == nullptr) {
                engine::GameObject* holder = world->CreateGameObject("(singleton) ");
                T* made = holder->AddComponent<T>();
                _instance = made;
                holder->SetName("(singleton) " + toolkit::DemangledName(typeid(T)));
                world->DontDestroyOnLoad(holder);
            }
        }
        return _instance;
    }

    static bool IsQuitting() { return applicationIsQuitting; }

    // Called once, from the creation of the object that remains the instance.
    virtual void Init() {}

    void Awake() override {
        RegisterReset();
        if (_instance != nullptr && _instance != static_cast<T*>(this)) {
            world().Destroy(gameObject());
        } else {
            Init();
        }
        world().DontDestroyOnLoad(gameObject());
    }

    void OnDestroy() override {
        engine::Log::Info(toolkit::SimpleName(typeid(T)) + "onDestory");
        if (_instance != static_cast<T*>(this)) return;  // a duplicate going away
        _instance = nullptr;
        if (engine::Application::isQuitting() || world().tearingDown()) {
            applicationIsQuitting = true;
        }
    }

  private:
    static void RegisterReset() {
        static const bool registered =
            engine::ResetRegistry::Add(std::string("SingletonMono:") + typeid(T).name(), [] {
                _instance = nullptr;
                applicationIsQuitting = false;
            });
        (void)registered;
    }

    static inline T* _instance = nullptr;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace Cross::Utils
