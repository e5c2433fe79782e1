/*
 * Owns the root tweens of a world and advances them from a frame hook. `roots_` holds ownership
 * and order, while `byId_` lets handles find roots and nested tweens alike. Callbacks may create,
 * nest or kill tweens in the middle of an update, so removal has two stages: a killed tween is
 * flagged and leaves `byId_` at once, and its object is freed when `Update` prunes `roots_` at the
 * end. Bulk calls gather ids first and look each one up again before acting.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

// Ids are unique for the whole process, so a handle never matches a tween of
// a later world.
std::atomic<uint64_t> g_nextTweenId{1};

struct Registry {
    std::vector<std::pair<World*, std::unique_ptr<TweenManager>>> managers;
};

Registry& Managers() {
    static Registry registry;
    return registry;
}

void ResetCurrentWorld() {
    World* world = World::Current();
    auto& list = Managers().managers;
    auto it =
        std::find_if(list.begin(), list.end(), [world](const auto& m) { return m.first == world; });
    if (it == list.end()) return;
    // Destroy outside the list: a tween's callbacks may own things that ask for a manager.
    std::unique_ptr<TweenManager> dying = std::move(it->second);
    // Once erased, `Current()` finds no manager for this world, and the list is not in the middle
    // of a change when the destructor runs.
    list.erase(it);
    dying.reset();
}

}  // namespace

TweenManager* TweenManager::Current() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (auto& [w, manager] : Managers().managers) {
        if (w == world) return manager.get();
    }
    return nullptr;
}

TweenManager& TweenManager::Get() {
    if (TweenManager* existing = Current()) return *existing;
    World& world = World::Get();
    ResetRegistry::Add("engine.tween.managers", ResetCurrentWorld);
    auto manager = std::make_unique<TweenManager>(world);
    // Stays valid when the list grows, because only the owning pointers move.
    TweenManager& ref = *manager;
    Managers().managers.emplace_back(&world, std::move(manager));
    return ref;
}

TweenManager::TweenManager(World& world) : world_(world) {
    hook_ = world_.AddHook(FramePhase::Tweens, [this] { Update(); });
}

// Kill callbacks are not run here. The hook has to go because it captures `this`.
TweenManager::~TweenManager() {
    world_.RemoveHook(hook_);
    for (auto& root : roots_) {
        if (root) root->killed = true;
    }
}

Tween& TweenManager::Create(Tween::Kind kind, ObjectId target) {
    const uint64_t id = g_nextTweenId++;
    auto tween = std::make_unique<Tween>(*this, id, kind);
    tween->target = target;
    Tween& ref = *tween;
    byId_[id] = &ref;
    roots_.push_back(std::move(tween));
    return ref;
}

Tween* TweenManager::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool TweenManager::Nest(Tween& sequence, uint64_t childId, double at) {
    Tween* child = Find(childId);
    if (!child) {
        Log::Warning("Tween: a sequence was given a tween that is no longer active");
        return false;
    }
    if (child->parent() || child->started() || child->Position() > 0) {
        Log::Warning("Tween: only a new tween that is not in a sequence can be nested");
        return false;
    }
    // Walks from the sequence up through its holders; nesting one of them here would make a tween
    // own itself.
    for (Tween* t = &sequence; t; t = t->parent()) {
        if (t == child) {
            Log::Warning("Tween: a sequence cannot hold itself");
            return false;
        }
    }
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [child](const auto& r) { return r.get() == child; });
    if (it == roots_.end()) return false;
    // A null stays in the tween's place, so the index of a running `Update` remains right. `byId_`
    // is untouched, and the child's handles keep working.
    std::unique_ptr<Tween> owned = std::move(*it);  // the hole is pruned after the frame
    return sequence.Insert(at, std::move(owned));
}

// Nested tweens leave the index with their holder, so their handles turn inactive at the same
// moment.
void TweenManager::Unregister(Tween& tween) {
    byId_.erase(tween.id());
    tween.ForEachNested([this](Tween& nested) { byId_.erase(nested.id()); });
}

void TweenManager::Discard(Tween& tween) {
    // One dead target inside a sequence drops the whole sequence.
    Tween& root = tween.Root();
    if (root.killed) return;
    root.killed = true;
    Unregister(root);
}

void TweenManager::Kill(Tween& tween, bool complete) {
    if (tween.killed) return;
    if (tween.parent()) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (!TargetsAlive(tween)) {
        Discard(tween);
        return;
    }
    if (complete) tween.CompleteNow();
    if (tween.killed) return;  // its completion callback killed it
    // Set before the kill callback, so a call to `Kill` on this tween from inside it returns at
    // once.
    tween.killed = true;
    Unregister(tween);
    if (tween.onKill) {
        // The copy keeps the function alive while it runs, independent of the tween's own field.
        const Tween::Callback onKill = tween.onKill;
        onKill();
    }
}

void TweenManager::Complete(Tween& tween) {
    if (tween.killed || tween.complete()) return;
    if (tween.parent()) {
        Log::Warning("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    if (!TargetsAlive(tween)) {
        Discard(tween);
        return;
    }
    tween.CompleteNow();
    // With `autoKill` off the tween stays registered at its end and can be restarted.
    if (tween.complete() && tween.autoKill) Kill(tween, false);
}

int TweenManager::KillIds(const std::vector<uint64_t>& ids, bool complete) {
    int count = 0;
    for (uint64_t id : ids) {
        // A callback may have ended a later id in the list: with three ids, if the first one's
        // callback kills the third, the result is 2.
        if (Tween* t = Find(id)) {
            Kill(*t, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(ObjectId target, bool complete) {
    if (target.IsNull()) return 0;  // unbound tweens are not one target's
    std::vector<uint64_t> ids;
    // Ids are collected before any kill, because callbacks can append to `roots_` and break this
    // loop. The target of a nested tween is not compared.
    for (auto& root : roots_) {
        if (root && !root->killed && root->target == target) ids.push_back(root->id());
    }
    return KillIds(ids, complete);
}

int TweenManager::CompleteAll(ObjectId target) {
    if (target.IsNull()) return 0;
    std::vector<uint64_t> ids;
    for (auto& root : roots_) {
        if (root && !root->killed && !root->complete() && root->target == target) {
            ids.push_back(root->id());
        }
    }
    int count = 0;
    for (uint64_t id : ids) {
        Tween* t = Find(id);
        // Endless tweens have no end to jump to; they are passed over and not counted.
        if (!t || t->EffectiveLoops() < 0) continue;
        Complete(*t);
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    std::vector<uint64_t> ids;
    for (auto& root : roots_) {
        if (root && !root->killed) ids.push_back(root->id());
    }
    return KillIds(ids, complete);
}

bool TweenManager::IsTweening(ObjectId target) const {
    if (target.IsNull()) return false;
    // Paused tweens count, but one kept at its end does not, unlike in `ActiveCount`.
    return std::any_of(roots_.begin(), roots_.end(), [&](const auto& r) {
        return r && !r->killed && !r->complete() && r->target == target;
    });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(roots_.begin(), roots_.end(), [](const auto& r) { return r && !r->killed; }));
}

bool TweenManager::IsAlive(ObjectId target) const {
    return world_.IsAlive(target);
}

bool TweenManager::TargetsAlive(Tween& tween) const {
    if (!tween.target.IsNull() && !IsAlive(tween.target)) return false;
    bool alive = true;
    tween.ForEachNested([&](Tween& nested) {
        if (!nested.target.IsNull() && !IsAlive(nested.target)) alive = false;
    });
    return alive;
}

void TweenManager::Update() {
    const TimeState& time = world_.time();
    const size_t count = roots_.size();  // tweens made from here on start next frame
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index each time, since a callback may grow `roots_` and move its storage; the
        // tween itself stays put.
        Tween* t = roots_[i].get();
        if (!t || t->killed) continue;
        // Tested before `playing`, so paused and finished tweens are also dropped once their
        // target is gone.
        if (!TargetsAlive(*t)) {
            Discard(*t);
            continue;
        }
        if (!t->playing || t->complete()) continue;
        const float delta = t->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        t->Update(delta * t->speed);
        if (t->complete() && t->autoKill && !t->killed) Kill(*t, false);
    }
    std::erase_if(roots_, [](const auto& r) { return !r || r->killed; });
}

}  // namespace engine
