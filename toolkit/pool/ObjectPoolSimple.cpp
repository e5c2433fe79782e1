/*
 * Hands out copies of a template and takes them back for reuse. Both pools keep object ids, not
 * pointers, in two lists: New moves an id from avaiable to used, and Return moves it back.
 * ObjectPoolSimple is a component that uses its own world and transform, while SimpleObjectPool
 * asks for the current world and parks its copies under the transform stored in transformCache.
 */
#include "toolkit/pool/ObjectPoolSimple.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {

// Makes one inactive copy of `templatePath` under `home`, named by `count`.
engine::GameObject* MakeCopy(engine::World& world, const std::string& templatePath,
                             engine::Transform* home, size_t count) {
    // The null result leaves the caller's lists as they were, which is how Initialize notices that
    // it must stop.
    if (templatePath.empty() || !world.HasTemplate(templatePath)) return nullptr;
    engine::GameObject* made = world.Instantiate(templatePath, home);
    if (!made) return nullptr;
    // The number is the size of both lists at that moment, so it can repeat after dead ids are
    // dropped; the pools find objects by id, not by this name.
    made->SetName("id" + std::to_string(count));
    if (made->activeSelf()) made->SetActive(false);
    return made;
}

// Pops the newest live id off a free stack (ids of objects destroyed by
// someone else are dropped).
engine::GameObject* PopLive(engine::World& world, std::vector<engine::ObjectId>& stack) {
    while (!stack.empty()) {
        const engine::ObjectId id = stack.back();
        stack.pop_back();
        if (engine::GameObject* o = world.Get(id)) return o;
    }
    return nullptr;
}

// Tells the caller whether the id was in the list, so that Return can turn down objects the pool
// did not hand out.
bool TakeOut(std::vector<engine::ObjectId>& list, engine::ObjectId id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

engine::Transform* ObjectPoolSimple::transformCache() {
    if (!_transform) _transform = transform();
    return _transform;
}

void ObjectPoolSimple::Initialize() {
    // Objects in use count as well, so calling this again only tops up: with a capacity of 5, 2
    // free and 1 used, it makes 2 more.
    while (static_cast<int>(avaiable.size() + used.size()) < initialCapacity) {
        const size_t before = avaiable.size();
        AddAvaiable(templatePath);
        if (avaiable.size() == before) break;  // no template: nothing can be made
    }
}

void ObjectPoolSimple::AddAvaiable(const std::string& templateOf) {
    engine::GameObject* made =
        MakeCopy(world(), templateOf, transformCache(), avaiable.size() + used.size());
    if (made) avaiable.push_back(made->id());
}

engine::GameObject* ObjectPoolSimple::New() {
    // Ids of destroyed objects are dropped on the way; a new copy is made only when no live one is
    // left.
    engine::GameObject* object = PopLive(world(), avaiable);
    if (!object) {
        AddAvaiable(templatePath);
        object = PopLive(world(), avaiable);
    }
    if (!object) {
        engine::Log::Error("ObjectPoolSimple '" + gameObject()->name() +
                           "' has no template to make an object from");
        return nullptr;
    }
    // Recorded before activation, so code that runs when the object is enabled can already return
    // it.
    used.push_back(object->id());
    object->SetActive(true);
    return object;
}

void ObjectPoolSimple::Return(engine::GameObject* object) {
    if (!object) return;
    // Also catches a second Return of the same object, which would otherwise put its id on the
    // free list twice and hand it to two users.
    if (!TakeOut(used, object->id())) {
        engine::Log::Warning("ObjectPoolSimple '" + gameObject()->name() + "': '" + object->name() +
                             "' was not handed out by this pool");
        return;
    }
    object->SetActive(false);
    // Back under the pool, so the object no longer shares the fate of the parent its user gave it.
    object->transform()->SetParent(transformCache(), false);
    avaiable.push_back(object->id());
}

// Destroys the objects still in use too, so their users must not touch them afterwards.
void ObjectPoolSimple::Clear() {
    for (auto* list : {&avaiable, &used}) {
        for (engine::ObjectId id : *list) {
            if (engine::GameObject* o = world().Get(id)) world().Destroy(o);
        }
        list->clear();
    }
}

void SimpleObjectPool::Initialize() {
    while (static_cast<int>(avaiable.size() + used.size()) < initialCapacity) {
        const size_t before = avaiable.size();
        AddAvaiable();
        // Also ends the loop when there is no current world, since AddAvaiable then adds nothing.
        if (avaiable.size() == before) break;
    }
}

void SimpleObjectPool::AddAvaiable() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::GameObject* made =
        MakeCopy(*world, templatePath, transformCache, avaiable.size() + used.size());
    if (made) avaiable.push_back(made->id());
}

// Searches from the newest end, as PopLive does, so it gives the free object New would take next.
// Dead ids are skipped but stay in the list, and null means none is free, even if New could still
// make one.
engine::GameObject* SimpleObjectPool::Peek() const {
    engine::World* world = engine::World::Current();
    for (auto it = avaiable.rbegin(); world && it != avaiable.rend(); ++it) {
        if (engine::GameObject* o = world->Get(*it)) return o;
    }
    return nullptr;
}

engine::GameObject* SimpleObjectPool::New() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject* object = PopLive(*world, avaiable);
    if (!object) {
        AddAvaiable();
        object = PopLive(*world, avaiable);
    }
    if (!object) {
        engine::Log::Error("SimpleObjectPool has no template to make an object from");
        return nullptr;
    }
    used.push_back(object->id());
    object->SetActive(true);
    return object;
}

engine::GameObject* SimpleObjectPool::New(engine::Transform* parent) {
    engine::GameObject* object = New();
    if (!object) return nullptr;
    // New has already activated the object, so code run on enabling still sees the old parent. The
    // local position is set last because it is relative to the new one.
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(localPos);
    return object;
}

void SimpleObjectPool::Return(engine::GameObject* object) {
    // Objects not in use are ignored without the warning that ObjectPoolSimple logs.
    if (!object || !TakeOut(used, object->id())) return;
    object->SetActive(false);
    object->transform()->SetParent(transformCache, false);
    avaiable.push_back(object->id());
}

void SimpleObjectPool::Clear() {
    engine::World* world = engine::World::Current();
    for (auto* list : {&avaiable, &used}) {
        for (engine::ObjectId id : *list) {
            // Without a current world nothing can be destroyed and the ids are simply forgotten.
            if (engine::GameObject* o = world ? world->Get(id) : nullptr) world->Destroy(o);
        }
        list->clear();
    }
}
