#pragma once
// The world owns every object, runs the frame loop and holds the services
// that objects share (time, timed calls, routines, the main-thread queue,
// scene and template registries). One world is current at a time; a test
// makes a fresh one, and its teardown destroys everything and resets every
// static that the game keeps (ResetRegistry).
//
// It also holds the world's services: objects found by the interface they
// implement (Provide / Find), so that a lower layer can reach an
// implementation that lives above it without knowing it, and the world's
// subsystems (System<T>: physics, input map, sound output) that it owns.
//
// Frame order: main-thread queue -> input hooks -> fixed steps (FixedUpdate,
// then the physics hooks: simulation and contact calls) -> Start and Update
// -> timed calls -> routines -> tween hooks -> LateUpdate -> deferred
// destroys and scene loads -> render hooks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/SceneTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimerQueue.h"
#include "platform/engine/WorldSystem.h"

namespace engine {

enum class FramePhase { Input, Physics, Tweens, EndOfFrame, Render };

class World {
  public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateFactory = std::function<GameObject*(World&, Transform* parent)>;
    using Hook = std::function<void()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    // The current world; a fatal error when there is none.
    static World& Get();

    // --- objects -----------------------------------------------------------
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // A rect-transform object (interface element).
    GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);
    GameObject* Get(ObjectId id) const;
    bool IsAlive(ObjectId id) const { return Get(id) != nullptr; }
    Component* FindComponentBySerial(uint64_t serial) const;
    template <class T>
    T* ResolveComponent(uint64_t serial) const {
        return dynamic_cast<T*>(FindComponentBySerial(serial));
    }
    // Deferred to the end of the frame (or `delay` scaled seconds later).
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    // Now, with OnDisable and OnDestroy; for teardown and scene unloads.
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    size_t ObjectCount() const { return liveObjects_; }

    // --- finding -------------------------------------------------------------
    std::vector<GameObject*> Roots() const;
    // An active object by name, or by slash path from a root ("Canvas/Panel/Btn").
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : Roots()) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : Roots()) {
            for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                out.push_back(t);
        }
        return out;
    }

    // --- scenes and templates -----------------------------------------------
    // Scenes form one ordered table (index 0 is the first scene); names are
    // looked up only within it.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Replaces the whole table (a program with scenes of its own).
    void UseSceneTable(SceneTable table);
    const SceneTable& sceneTable() const { return scenes_; }
    int sceneCount() const { return scenes_.size(); }
    bool HasScene(const std::string& name) const { return scenes_.IndexOf(name) >= 0; }
    // Deferred to the end of the frame: every object not marked to survive is
    // destroyed, then the scene is built. Unknown names log an error.
    void LoadScene(const std::string& name);
    // The same by index in the table; an index outside it logs an error.
    void LoadScene(int index);
    void LoadSceneNow(const std::string& name);
    // Loads in the background over `asyncLoadSeconds` (see AsyncOperation);
    // null (and an error) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    float asyncLoadSeconds = 0.5f;
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const { return scenes_.IndexOf(activeScene_); }
    void RegisterTemplate(const std::string& path, TemplateFactory factory);
    bool HasTemplate(const std::string& path) const { return templates_.count(path) > 0; }
    // Makes an object from a template; nullptr (and a warning) when unknown.
    GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    // Makes a copy of an object that came from a template.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

    // Lifecycle calls of components added inside a batch wait for its end, so
    // that a scene's or template's objects all exist before any Awake runs.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // --- frames ----------------------------------------------------------------
    // Runs one frame of the given real length (clamped to maximumDeltaTime).
    void Step(float unscaledDelta);
    // Runs frames of `frame` seconds until `seconds` have passed (stepped clock).
    void Advance(double seconds, float frame = 1.0f / 60.0f);
    // Runs frames until the condition holds; false when `maxSeconds` passed first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds,
                  float frame = 1.0f / 60.0f);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // Hooks of one phase run by ascending order, then in the order added.
    uint64_t AddHook(FramePhase phase, Hook hook, int order = 0);
    void RemoveHook(uint64_t id);

    // --- application -------------------------------------------------------------
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Calls OnApplicationQuit everywhere and asks the loop to end.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    // True while the world's destructor takes everything down.
    bool tearingDown() const { return tearingDown_; }

    // --- world services -------------------------------------------------------------
    // `provider` answers for interface T: Find<T>() returns it until the
    // provider is withdrawn, is destroyed (a component) or the world ends.
    // Callers cope with nullptr. When several live providers registered for one
    // interface, the newest answers. A component provides once it is attached
    // (from Awake on); a plain object (a test's fake) lives as long as the world.
    template <class T, class Provider>
    void Provide(Provider* provider) {
        static_assert(std::is_base_of_v<T, Provider>, "the provider must implement T");
        if (!provider) return;
        uint64_t owner = 0;
        if constexpr (std::is_base_of_v<Component, Provider>) {
            owner = static_cast<const Component*>(provider)->serial();
            if (owner == 0) {
                RefuseService(typeid(T).name());
                return;
            }
        }
        AddService(std::type_index(typeid(T)), static_cast<T*>(provider), owner);
    }
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindService(std::type_index(typeid(T))));
    }
    template <class T, class Provider>
    void Withdraw(Provider* provider) {
        RemoveService(std::type_index(typeid(T)), static_cast<T*>(provider));
    }

    // --- subsystems ------------------------------------------------------------------
    // The world's subsystem of type T (derived from WorldSystem, constructed
    // from the world), made on first use and kept until the world ends.
    template <class T>
    T& System() {
        static_assert(std::is_base_of_v<WorldSystem, T>);
        if (T* existing = FindSystem<T>()) return *existing;
        auto made = std::make_unique<T>(*this);
        T* raw = made.get();
        systems_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return *raw;
    }
    // The subsystem if it was made, else null.
    template <class T>
    T* FindSystem() const {
        const std::type_index key(typeid(T));
        for (const auto& [k, system] : systems_) {
            if (k == key) return static_cast<T*>(system.get());
        }
        return nullptr;
    }

    // --- frame services ---------------------------------------------------------------
    TimerQueue& timers() { return timers_; }
    RoutineRunner& routines() { return routines_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Slot {
        std::unique_ptr<GameObject> object;
        uint64_t generation = 0;
    };

    GameObject* NewObject(std::string name, Transform* parent);
    void OnComponentAttached(Component* c);
    void Activate(Component* c);    // Awake (once) and OnEnable as due
    void Deactivate(Component* c);  // OnDisable when due
    void HierarchyActiveChanged(GameObject* root, bool nowActive);
    void RunStarts();
    void ProcessDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void ReleaseSlot(GameObject* object);
    void RunHooks(FramePhase phase);
    void AddService(std::type_index type, void* service, uint64_t owner);
    void* FindService(std::type_index type) const;
    void RemoveService(std::type_index type, const void* service);
    void DropServicesOf(uint64_t owner);
    static void RefuseService(const char* type);
    void ForEachLiveComponent(const std::function<void(Component*)>& f);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveObjects_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order; nulls compacted each frame
    std::unordered_map<uint64_t, Component*> componentsBySerial_;
    std::vector<Component*> pendingAwake_;
    std::vector<uint64_t> pendingStart_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<uint64_t> componentDestroyQueue_;
    int batchDepth_ = 0;

    void AdvanceAsyncLoad();

    SceneTable scenes_;
    std::map<std::string, TemplateFactory> templates_;
    std::string activeScene_;
    std::string pendingScene_;
    std::string asyncScene_;
    std::shared_ptr<AsyncOperation> asyncLoad_;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;

    struct HookEntry {
        uint64_t id;
        FramePhase phase;
        int order;
        Hook hook;
    };
    std::vector<HookEntry> hooks_;
    uint64_t nextHookId_ = 1;

    struct ServiceEntry {
        void* service = nullptr;
        uint64_t owner = 0;  // the providing component's serial; 0: the world
    };
    std::unordered_map<std::type_index, std::vector<ServiceEntry>> services_;  // newest last

    TimeState time_;
    TimerQueue timers_;
    RoutineRunner routines_;
    MainThreadDispatcher dispatcher_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    World* previous_ = nullptr;
};

}  // namespace engine
