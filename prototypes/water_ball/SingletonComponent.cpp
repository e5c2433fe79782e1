/*
 * Loads the singletons' object once per world and answers lookups on it. Run makes the object,
 * registers its singleton components through Store and then sends them their start messages;
 * Stored and GetSingleton read the result. All of it works on one LoadedSingletons record kept by
 * the world, and with no world, or one being torn down, the lookups give null and the loader does
 * nothing.
 */
#include "prototypes/water_ball/SingletonComponent.h"

#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldSystem.h"

namespace water_ball {
namespace {

// What the loader made in this world.
struct LoadedSingletons : engine::WorldSystem {
    explicit LoadedSingletons(engine::World&) {}
    bool ran = false;
    engine::ObjectId object;
    int count = 0;
    // Serials are kept instead of pointers, so a component that was destroyed is looked up as null
    // and never dangles.
    std::map<std::type_index, uint64_t> byClass;  // component serials
};

LoadedSingletons* State() {
    engine::World* w = engine::World::Current();
    if (!w || w->tearingDown()) return nullptr;
    return &w->System<LoadedSingletons>();
}

}  // namespace

int SingletonComponent<>::Initializer::singletonCount() {
    LoadedSingletons* s = State();
    return s ? s->count : 0;
}

void SingletonComponent<>::Initializer::Run() {
    LoadedSingletons* s = State();
    if (!s || s->ran) return;
    // Set before any work, so a singleton read while the template is being made does not start the
    // loader again, and a missing template is reported once, not on every read.
    s->ran = true;
    s->count = 0;
    engine::World& world = engine::World::Get();
    if (!world.HasTemplate(kSingletonsTemplate)) {
        engine::Log::Error(std::string("Singletons: the template \"") + kSingletonsTemplate +
                           "\" is missing (looked up at the path \"" + kSingletonsTemplate + "\")");
        return;
    }
    engine::GameObject* made = world.Instantiate(kSingletonsTemplate);
    if (!made) return;
    s->object = made->id();
    world.DontDestroyOnLoad(made);
    // Registration finishes for all components before the first message goes out, so a
    // SingletonAwake handler can already read the other singletons.
    for (const auto& c : made->components()) {
        auto* singleton = SingletonCast(c.get());
        if (!singleton) continue;
        singleton->RegisterFromLoad();
        ++s->count;
    }
    made->SendMessage("SingletonAwake", engine::SendMessageOptions::DontRequireReceiver);
    made->SendMessage("SingletonStart", engine::SendMessageOptions::DontRequireReceiver);
}

void SingletonComponent<>::Ensure() {
    Initializer::Run();
}

engine::GameObject* SingletonComponent<>::singletonsObject() {
    LoadedSingletons* s = State();
    return s ? engine::World::Get().Get(s->object) : nullptr;
}

SingletonComponent<>* SingletonComponent<>::GetSingleton(std::string_view className) {
    engine::GameObject* o = singletonsObject();
    if (!o) return nullptr;
    for (const auto& c : o->components()) {
        auto* singleton = SingletonCast(c.get());
        // Looks at the object's live components, not at byClass, so it matches by the name each
        // component reports.
        if (singleton && !singleton->destroyed() && singleton->ClassName() == className)
            return singleton;
    }
    return nullptr;
}

SingletonComponent<>* SingletonComponent<>::SingletonCast(engine::Component* component) {
    return dynamic_cast<SingletonComponent<>*>(component);
}

engine::Component* SingletonComponent<>::Stored(std::type_index type) {
    LoadedSingletons* s = State();
    if (!s) return nullptr;
    auto it = s->byClass.find(type);
    return it == s->byClass.end() ? nullptr
                                  : engine::World::Get().FindComponentBySerial(it->second);
}

void SingletonComponent<>::Store(std::type_index type, engine::Component* incoming) {
    LoadedSingletons* s = State();
    if (!s || !incoming) return;
    if (engine::Component* old = Stored(type)) {
        engine::Log::Warning("Setting singleton, but already had one: " +
                             old->gameObject()->name());
        engine::Log::Warning(" --> Incoming " + incoming->gameObject()->name());
    }
    // The newcomer replaces the old entry even after the warnings; the last one stored wins.
    s->byClass[type] = incoming->serial();
}

void SingletonEnsure::Awake() {
    SingletonComponent<>::Ensure();
}

}  // namespace water_ball
