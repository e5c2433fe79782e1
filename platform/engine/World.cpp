/*
 * Keeps the objects of a running world, calls their components' hooks and moves time forward.
 * Objects sit in reusable slots named by index and generation, components are found by serial, and
 * queued destroys and starts hold these ids and look them up again later. Step runs one frame;
 * destroys and scene changes asked for in it wait until its component loops are over. Until then
 * the component list has null holes where components went, and ProcessDestroys closes them. Scenes
 * and templates are built in batches, which hold back Awake until the outermost one ends.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"

namespace engine {
namespace {

// The newest living world. Each world remembers the one before it and puts it back on destruction,
// so nested worlds must be destroyed in reverse order of creation.
World* g_current = nullptr;
// These counters are shared by all worlds and never restart, so an id kept from an earlier world
// matches nothing in a later one. They begin at 1 because a generation of 0 marks a released slot
// and a serial of 0 means no component.
std::atomic<uint64_t> g_nextGeneration{1};
std::atomic<uint64_t> g_nextSerial{1};
std::atomic<uint64_t> g_nextConnection{1};

// Empty parts are dropped: "/Panel//Button/" gives "Panel" and "Button", and "" gives no parts.
// The parts are views into `path`, so the caller's text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

}  // namespace

namespace detail {

// Looks only in the current world. A component's serial is erased before its last OnDisable and
// OnDestroy run, so it already counts as gone inside those two hooks.
bool IsComponentAlive(uint64_t serial) {
    World* w = World::Current();
    return w && w->FindComponentBySerial(serial) != nullptr;
}

uint64_t ComponentSerial(const Component* component) {
    return component ? component->serial() : 0;
}

uint64_t NextConnectionId() {
    return g_nextConnection++;
}

}  // namespace detail

World::World() : previous_(g_current) {
    g_current = this;
}

World::~World() {
    tearingDown_ = true;
    // Destroying may make new objects (a lazy singleton asked for during
    // OnDestroy); a few rounds settle it.
    for (int round = 0; round < 8 && liveObjects_ > 0; ++round) {
        // A copy, because ReleaseSlot erases from roots_ while this loop walks.
        const auto roots = roots_;
        for (GameObject* root : roots)
            DestroyNow(root);
    }
    routines_.Clear();
    timers_.Clear();
    // Systems outlive every object; the last made goes first.
    while (!systems_.empty())
        systems_.pop_back();
    hooks_.clear();
    services_.clear();
    ResetRegistry::ResetAll();
    // Until here Current() still gives this world, so hooks, system destructors and reset code
    // that ask for it get an answer.
    g_current = previous_;
}

World* World::Current() {
    return g_current;
}

// For callers that cannot go on without a world: it ends the process instead of returning null.
// Use Current() where having no world is a normal case.
World& World::Get() {
    if (!g_current) {
        Log::Error("No world is running");
        std::abort();
    }
    return *g_current;
}

// --- objects ------------------------------------------------------------------

GameObject* World::NewObject(std::string name, Transform* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // A reused slot gets a fresh generation. If slot 3 held generation 7 and is filled again with
    // generation 12, an old id {3, 7} fails the comparison in Get and gives null, not the new
    // object.
    const ObjectId id{index, g_nextGeneration++};
    slots_[index].generation = id.generation;
    slots_[index].object = std::make_unique<GameObject>(this, id, std::move(name));
    GameObject* object = slots_[index].object.get();
    ++liveObjects_;
    // A new object starts as a root even when a parent is given. It is then parented with
    // worldPositionStays off, so its local values are read in the parent's space and not adjusted.
    roots_.push_back(object);
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent);
}

GameObject* World::CreateUIObject(std::string name, Transform* parent) {
    // Made without a parent at first, so that the object is already a rect transform when
    // SetParent runs.
    GameObject* object = NewObject(std::move(name), nullptr);
    object->transform()->MakeRect();
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

// Gives null for a null id, an index out of range, an old generation and an object whose
// destruction has begun. An object that is only queued for destruction is still found.
GameObject* World::Get(ObjectId id) const {
    if (id.IsNull() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.object) return nullptr;
    if (slot.object->destroying_) return nullptr;
    return slot.object.get();
}

Component* World::FindComponentBySerial(uint64_t serial) const {
    auto it = componentsBySerial_.find(serial);
    return it == componentsBySerial_.end() ? nullptr : it->second;
}

void World::Destroy(GameObject* object, float delay) {
    if (!object || object->destroying_ || object->destroyQueued_) return;
    if (delay > 0) {
        // The timer keeps the id, not the pointer, so if the object goes earlier the lookup gives
        // null and nothing happens. The delay counts scaled time: asked at time 10 with a delay of
        // 2, it is due at 12, and a timeScale of 0 holds it off. The object is not marked as
        // queued meanwhile, so a plain Destroy still works.
        const ObjectId id = object->id();
        timers_.Add(0, "", time_.time + delay, 0, [this, id] {
            if (GameObject* o = Get(id)) Destroy(o);
        });
        return;
    }
    // The mark makes repeated calls do nothing, so an object is in the queue once. It stays alive
    // until ProcessDestroys takes it.
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object->id());
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_ || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component->serial());
}

// The hooks run and the memory is freed before this returns, so the caller must not use the
// pointer afterwards.
void World::DestroyImmediate(GameObject* object) {
    if (object && !object->destroying_) DestroyNow(object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only whole trees survive: mark the root.
    object->transform()->root()->gameObject()->dontDestroyOnLoad_ = true;
}

// Works in passes over the whole subtree: OnDisable has run for all of it before the first
// OnDestroy, and no memory is freed until the hooks are done, so a hook can still reach its
// neighbours. Objects already being destroyed are left out, so a hook that destroys the same
// object again finds an empty list and returns.
void World::DestroyNow(GameObject* object) {
    // Everything below goes too; collect it first (pre-order).
    std::vector<GameObject*> doomed;
    object->VisitSubtree(true, [&](GameObject* o) {
        if (!o->destroying_) doomed.push_back(o);
        return true;
    });
    if (doomed.empty()) return;
    // Cancel what refers to these objects before any hook runs, so that no
    // timed call, routine or event reaches them from here on.
    for (GameObject* o : doomed) {
        o->destroying_ = true;
        routines_.StopObject(o->id().generation);
        for (auto& c : o->components_) {
            timers_.Cancel(c->serial_);
            componentsBySerial_.erase(c->serial_);
            DropServicesOf(c->serial_);
        }
    }
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            if (c->enableCalled_) {
                // Cleared before the call, so that a hook which leads back here does not get a
                // second OnDisable.
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            c->destroying_ = true;
            // A component that was never active had no Awake, so it gets no OnDestroy either.
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Detach the top from its parent, then free bottom-up.
    object->transform()->SetParent(nullptr, false);
    // The list has parents before children, so walking it backwards frees children first: A, B, C
    // are released as C, B, A.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        ReleaseSlot(*it);
}

void World::ReleaseSlot(GameObject* object) {
    for (auto& c : object->components_) {
        // The entry is set to null, not erased, because ForEachLiveComponent may be walking this
        // list by index; erasing would shift the rest and make it skip one.
        std::replace(components_.begin(), components_.end(), c.get(),
                     static_cast<Component*>(nullptr));
        std::erase(pendingAwake_, c.get());
    }
    std::erase(roots_, object);
    const ObjectId id = object->id();
    // Children were released first; clear links so the destructor touches nothing.
    object->transform_.children_.clear();
    object->transform_.parent_ = nullptr;
    Slot& slot = slots_[id.index];
    // The object is taken out and the slot put on the free list before the destructor runs, so
    // code called from there sees finished bookkeeping. Generation 0 matches no id that was handed
    // out.
    std::unique_ptr<GameObject> dying = std::move(slot.object);
    slot.generation = 0;
    freeSlots_.push_back(id.index);
    --liveObjects_;
    dying.reset();
}

// Takes one component off a living object. Its timers, routines, serial and services go before the
// hooks run, so lookups no longer find it while it shuts down. The object's list owns the
// component, so the erase at the end frees it and `c` must not be used after that.
void World::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    GameObject* o = c->owner_;
    timers_.Cancel(c->serial_);
    routines_.StopOwner(c->serial_);
    componentsBySerial_.erase(c->serial_);
    DropServicesOf(c->serial_);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    c->destroying_ = true;
    if (c->awoken_) c->OnDestroy();
    std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
    std::erase(pendingAwake_, c);
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::ProcessDestroys() {
    // Destroying can queue more destroys (OnDestroy of one destroys another).
    for (int round = 0; round < 16; ++round) {
        if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
        // The queue is moved out so that hooks can add to it during the loop; what they add is
        // taken in the next round. Whatever is left after 16 rounds stays queued for the next
        // call.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (uint64_t serial : components) {
            // A serial that is no longer found belongs to a component that went in the meantime,
            // perhaps along with its object.
            if (Component* c = FindComponentBySerial(serial)) DestroyComponentNow(c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : objects) {
            if (GameObject* o = Get(id)) DestroyNow(o);
        }
    }
    // The null holes are closed here because no component loop of Step is running at this point.
    std::erase(components_, nullptr);
}

// --- lifecycle --------------------------------------------------------------------

void World::OnComponentAttached(Component* c) {
    c->serial_ = g_nextSerial++;
    components_.push_back(c);
    componentsBySerial_[c->serial_] = c;
    // Within a batch, Awake waits until the tree is complete, so it can find siblings and children
    // made after it. Outside a batch, Awake and OnEnable run before the attaching call returns.
    if (batchDepth_ > 0) {
        c->pendingAwake_ = true;
        pendingAwake_.push_back(c);
        return;
    }
    Activate(c);
}

void World::EndBatch() {
    if (batchDepth_ == 0) return;
    // Only the outermost end goes on. A template made inside a scene builder takes the depth from
    // 2 to 1 and returns here; the end of the scene takes it to 0 and wakes everything.
    if (--batchDepth_ > 0) return;
    // Awake and OnEnable in creation order; a hook may add more components.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (!c) continue;
        c->pendingAwake_ = false;
        if (!c->destroying_) Activate(c);
    }
    pendingAwake_.clear();
}

// Brings a component as far as its state allows, and may be called again at any time since the
// flags keep finished steps from repeating. Under an inactive object it does nothing;
// HierarchyActiveChanged calls it again when the object becomes active.
void World::Activate(Component* c) {
    if (c->pendingAwake_ || c->destroying_) return;
    GameObject* o = c->owner_;
    if (!o->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component or switched its object off, in which case
        // OnEnable must not follow.
        if (c->destroying_ || !o->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
        // Disabling and enabling again before the first Start queues the serial twice; RunStarts
        // checks started_, so Start still runs once.
        if (!c->started_) pendingStart_.push_back(c->serial_);
    }
}

void World::Deactivate(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

void World::HierarchyActiveChanged(GameObject* root, bool nowActive) {
    // Objects below an inactive one keep their state: visit only those whose
    // effective state follows `root`.
    std::vector<GameObject*> affected;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        affected.push_back(o);
        for (Transform* child : o->transform_.children_) {
            // A child switched off by its own flag is skipped with everything below it, since the
            // change above makes no difference there. With B off and C on under A, only A and C
            // are visited.
            if (child->gameObject()->activeSelf_) collect(child->gameObject());
        }
    };
    collect(root);
    for (GameObject* o : affected) {
        if (!nowActive) routines_.StopObject(o->id().generation);
        const auto snapshot = o->components_.size();
        // Components added by a hook are left out, as OnComponentAttached deals with them. The
        // second test guards against a list that a hook has made shorter.
        for (size_t i = 0; i < snapshot && i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroying_) continue;
            if (nowActive) {
                // Asked again for each component, because an earlier hook may have switched the
                // object off.
                if (o->activeInHierarchy()) Activate(c);
            } else {
                Deactivate(c);
            }
        }
    }
}

void World::RunStarts() {
    // Moved out first, so a component enabled from within a Start gets its own Start in the next
    // frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (uint64_t serial : pending) {
        Component* c = FindComponentBySerial(serial);
        // A component that is disabled now is dropped from the list, not lost: started_ stays
        // false, so Activate queues it again when it is next enabled.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

// Walks by index because a hook may add components and make the vector move its storage. The list
// must not shrink during the walk, which is why removal only leaves nulls.
void World::ForEachLiveComponent(const std::function<void(Component*)>& f) {
    const size_t n = components_.size();  // components added now wait a frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || c->destroying_) continue;
        f(c);
    }
}

// --- finding ------------------------------------------------------------------------

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_) {
        if (!r->destroying_) out.push_back(r);
    }
    return out;
}

// A single name is searched for through the trees, while a path must begin at a root. At each
// level the path takes the first active child of that name and does not go back: if two children
// are called "Door" and only the second holds "Lock", "Arena/Door/Lock" fails in this root and the
// next root is tried.
GameObject* World::Find(std::string_view nameOrPath) const {
    const auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) {
        GameObject* found = nullptr;
        for (GameObject* root : Roots()) {
            root->VisitSubtree(false, [&](GameObject* o) {
                if (o->name() == parts[0]) found = o;
                return found == nullptr;
            });
            if (found) return found;
        }
        return nullptr;
    }
    for (GameObject* root : Roots()) {
        if (root->name() != parts[0] || !root->activeInHierarchy()) continue;
        Transform* t = root->transform();
        for (size_t i = 1; t && i < parts.size(); ++i) {
            Transform* next = nullptr;
            for (Transform* child : t->children()) {
                if (child->name() == parts[i] && child->gameObject()->activeInHierarchy()) {
                    next = child;
                    break;
                }
            }
            t = next;
        }
        if (t) return t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    const auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* root : Roots()) {
        root->VisitSubtree(false, [&](GameObject* o) {
            if (o->CompareTag(tag)) out.push_back(o);
            return true;
        });
    }
    return out;
}

// --- scenes and templates ----------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_.Add(name, std::move(builder));
}

void World::UseSceneTable(SceneTable table) {
    scenes_ = std::move(table);
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // Only noted here; Step makes the change at the end of the frame, so the caller's objects live
    // on until then. With several calls in one frame the last one wins.
    pendingScene_ = name;
}

void World::LoadScene(int index) {
    if (index < 0 || index >= scenes_.size()) {
        Log::Error("Scene index " + std::to_string(index) + " is outside the scene table (" +
                   std::to_string(scenes_.size()) + " scenes)");
        return;
    }
    pendingScene_ = scenes_.entries()[static_cast<size_t>(index)].name;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    // The replaced operation is marked done so that code waiting on it does not wait forever,
    // though its scene is not loaded.
    if (asyncLoad_) asyncLoad_->isDone = true;  // a newer load replaces it
    asyncLoad_ = std::make_shared<AsyncOperation>();
    asyncScene_ = name;
    return asyncLoad_;
}

void World::AdvanceAsyncLoad() {
    if (!asyncLoad_) return;
    AsyncOperation& op = *asyncLoad_;
    if (op.progress >= 0.9f && op.allowSceneActivation) {
        // Seen at 0.9 for a whole frame: activate now, unless a direct load
        // of this frame takes over.
        auto done = std::move(asyncLoad_);
        const std::string scene = std::move(asyncScene_);
        asyncLoad_.reset();
        asyncScene_.clear();
        done->progress = 1;
        done->isDone = true;
        if (pendingScene_.empty()) pendingScene_ = scene;
        return;
    }
    // Uses unscaled time, so a timeScale of 0 does not hold up a load. With asyncLoadSeconds 0.5
    // and a delta of 0.25, progress goes to 0.45, then 0.9, and the next call activates. It rests
    // at 0.9 as long as allowSceneActivation is false.
    const float step = asyncLoadSeconds > 0 ? time_.unscaledDeltaTime / asyncLoadSeconds : 1.0f;
    op.progress = std::min(0.9f, op.progress + 0.9f * step);
}

void World::LoadSceneNow(const std::string& name) {
    const int index = scenes_.IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    const auto roots = Roots();
    for (GameObject* root : roots) {
        if (!root->dontDestroyOnLoad_) DestroyNow(root);
    }
    // Set before the builder runs, so that the builder and the Awake hooks already see the new
    // scene's name.
    activeScene_ = name;
    // The builder may register more scenes: keep a copy.
    auto builder = scenes_.entries()[static_cast<size_t>(index)].builder;
    BeginBatch();
    builder(*this);
    EndBatch();
}

void World::RegisterTemplate(const std::string& path, TemplateFactory factory) {
    templates_[path] = std::move(factory);
}

GameObject* World::Instantiate(const std::string& path, Transform* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        Log::Warning("Template '" + path + "' not found");
        return nullptr;
    }
    // A copy, so that a factory which registers another one under the same path does not replace
    // itself while running.
    auto factory = it->second;
    BeginBatch();
    GameObject* made = factory(*this, parent);
    if (made) {
        made->templatePath_ = path;
        // Covers a factory that ignored the parent it was given.
        if (parent && made->transform()->parent() != parent)
            made->transform()->SetParent(parent, false);
    }
    EndBatch();
    return made;
}

// Copies nothing from the original: it runs the original's template afresh, so changes made to
// that object since it was created are not carried over.
GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    if (original->templatePath().empty()) {
        Log::Error("Instantiate: '" + original->name() + "' was not made from a template");
        return nullptr;
    }
    return Instantiate(original->templatePath(), parent);
}

// --- frames ----------------------------------------------------------------------------

uint64_t World::AddHook(FramePhase phase, Hook hook, int order) {
    const uint64_t id = nextHookId_++;
    // Keeps the hooks sorted by order, with equal orders in the sequence they were added: a new 0
    // among 0, 0, 5 goes in before the 5. Phases share the one list and are picked out in
    // RunHooks.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), order,
                               [](int o, const HookEntry& h) { return o < h.order; });
    hooks_.insert(at, HookEntry{id, phase, order, std::move(hook)});
    return id;
}

void World::RemoveHook(uint64_t id) {
    std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // A copy lets hooks add or remove hooks. One removed during the pass is still called in that
    // pass, so what it refers to must last until the pass ends.
    const auto snapshot = hooks_;
    for (const HookEntry& h : snapshot) {
        if (h.phase == phase) h.hook();
    }
}

void World::Step(float unscaledDelta) {
    // A NaN, infinite or negative delta becomes 0, as it would otherwise spoil the running totals
    // or turn time back.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
    unscaledDelta = std::min(unscaledDelta, time_.maximumDeltaTime);
    time_.frameCount++;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.time += time_.deltaTime;

    dispatcher_.Drain();
    RunHooks(FramePhase::Input);

    // Fixed steps catch up with scaled time.
    if (time_.fixedDeltaTime > 0) {
        int steps = 0;
        // With a fixedDeltaTime of 0.02, fixedTime 0 and time 0.05, this runs steps at 0.02 and
        // 0.04 and leaves the remaining 0.01 for later frames. At most 8 steps run per frame.
        while (time_.fixedTime + time_.fixedDeltaTime <= time_.time && steps++ < 8) {
            time_.fixedTime += time_.fixedDeltaTime;
            ForEachLiveComponent([](Component* c) {
                if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
            });
            RunHooks(FramePhase::Physics);
        }
        // Still behind after 8 steps: the backlog is dropped, so that slow frames do not pile up
        // ever more fixed steps.
        if (time_.fixedTime + time_.fixedDeltaTime <= time_.time) time_.fixedTime = time_.time;
    }

    // Start comes before Update in the same frame but after the fixed steps, so a component's
    // first FixedUpdate falls in a later frame than its Start.
    RunStarts();
    ForEachLiveComponent([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    });
    timers_.RunDue(time_.time,
                   [this](uint64_t serial) { return FindComponentBySerial(serial) != nullptr; });
    routines_.Tick(time_);
    RunHooks(FramePhase::Tweens);
    ForEachLiveComponent([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    });
    RunHooks(FramePhase::EndOfFrame);
    // Destroys come before the scene change and the Render hooks, so rendering does not meet
    // objects queued earlier in the frame.
    ProcessDestroys();
    // Comes before the check below, so a finished async load changes the scene in this same frame.
    AdvanceAsyncLoad();
    if (!pendingScene_.empty()) {
        const std::string scene = std::move(pendingScene_);
        // Emptied before loading, so that a LoadScene call made by the builder or an Awake is kept
        // for the next frame.
        pendingScene_.clear();
        LoadSceneNow(scene);
    }
    RunHooks(FramePhase::Render);
}

void World::Advance(double seconds, float frame) {
    if (frame <= 0) frame = 1.0f / 60.0f;
    // Rounds up to whole frames, with at least one even for 0 seconds: 0.6 at a frame of 0.25 is
    // 2.4 and gives 3. The small subtraction keeps a rounding error just above a whole number from
    // adding a frame.
    const long frames = std::max(1L, std::lround(std::ceil(seconds / frame - 1e-9)));
    for (long i = 0; i < frames && !quitRequested_; ++i)
        Step(frame);
}

// The condition is tested before the first step, so it can succeed without running a frame, and
// once more after the last step before giving up. The limit counts the frame lengths asked for,
// not the world's scaled time.
bool World::RunUntil(const std::function<bool()>& condition, double maxSeconds, float frame) {
    if (frame <= 0) frame = 1.0f / 60.0f;
    double elapsed = 0;
    while (!condition()) {
        if (elapsed >= maxSeconds || quitRequested_) return false;
        Step(frame);
        elapsed += frame;
    }
    return true;
}

// --- world services -----------------------------------------------------------------

void World::AddService(std::type_index type, void* service, uint64_t owner) {
    auto& providers = services_[type];
    // Adding the same service again moves it to the end, where FindService looks first.
    std::erase_if(providers, [service](const ServiceEntry& e) { return e.service == service; });
    providers.push_back(ServiceEntry{service, owner});
}

void* World::FindService(std::type_index type) const {
    auto it = services_.find(type);
    if (it == services_.end()) return nullptr;
    // The newest provider wins, and when it goes the one before it takes over. Owner 0 stands for
    // a service not tied to a component, so it stays until it is removed.
    for (auto entry = it->second.rbegin(); entry != it->second.rend(); ++entry) {
        if (entry->owner == 0 || FindComponentBySerial(entry->owner)) return entry->service;
    }
    return nullptr;
}

void World::RemoveService(std::type_index type, const void* service) {
    auto it = services_.find(type);
    if (it == services_.end()) return;
    std::erase_if(it->second, [service](const ServiceEntry& e) { return e.service == service; });
}

void World::DropServicesOf(uint64_t owner) {
    for (auto& [type, providers] : services_)
        std::erase_if(providers, [owner](const ServiceEntry& e) { return e.owner == owner; });
}

void World::RefuseService(const char* type) {
    Log::Error(std::string("Provide: a component can provide ") + type +
               " only once it is attached to an object");
}

// --- application ----------------------------------------------------------------------

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachLiveComponent([paused](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    });
}

void World::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so that a hook which calls Quit again returns at once. Advance and
    // RunUntil stop on this flag, while Step itself does not check it.
    quitRequested_ = true;
    ForEachLiveComponent([](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    });
}

}  // namespace engine
