#pragma once
// Runs the tweens of one world. Made on first use for the current world; it
// updates every tween once per frame in the world's tween phase (after
// routines, before LateUpdate) and goes away with the world.
//
// A tween made during the tween phase (from a callback) first moves on the
// next frame. Killed tweens stop at once and their handles turn inactive; the
// memory is freed at the end of the next tween phase, never while one of the
// tween's own callbacks runs. A tween whose target object (or the target of
// any tween nested in it) is gone is dropped quietly: no setter, no callback.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/ObjectId.h"
#include "platform/tween/Tween.h"

namespace engine {

class World;

class TweenManager {
  public:
    // The current world's manager, made on first use.
    static TweenManager& Get();
    // The current world's manager if it has one yet.
    static TweenManager* Current();

    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A new tween, playing from the next tween phase.
    Tween& Create(Tween::Kind kind, ObjectId target = {});
    // A live tween (nested ones included) by id.
    Tween* Find(uint64_t id) const;

    // Moves a root tween into a sequence's timeline. False (with a warning)
    // when it cannot be nested: not a root, already moving, the sequence
    // itself or one of the sequence's own holders.
    bool Nest(Tween& sequence, uint64_t childId, double at);

    // With `complete`, the tween first jumps to its end and fires its
    // completion callback; then its kill callback runs.
    void Kill(Tween& tween, bool complete);
    void Complete(Tween& tween);
    // Stops a tween with no callback at all (its target is gone).
    void Discard(Tween& tween);

    // By target: every root tween bound to `target`. Return how many.
    int KillAll(ObjectId target, bool complete = false);
    int CompleteAll(ObjectId target);
    int KillAll(bool complete = false);
    bool IsTweening(ObjectId target) const;
    size_t ActiveCount() const;

    bool IsAlive(ObjectId target) const;
    // Every target of the tween and of the tweens nested in it is alive.
    bool TargetsAlive(Tween& tween) const;

    void Update();

  private:
    void Unregister(Tween& tween);
    // Kills the listed tweens that still exist; how many were killed.
    int KillIds(const std::vector<uint64_t>& ids, bool complete);

    World& world_;
    uint64_t hook_ = 0;
    std::vector<std::unique_ptr<Tween>> roots_;  // in play order; holes are pruned each frame
    std::unordered_map<uint64_t, Tween*> byId_;
};

}  // namespace engine
