/*
 * Fills a list with switched-off instances and lends out the first idle one it finds. The list
 * holds ids, and each use resolves them again, so an object destroyed elsewhere simply drops out
 * of the search.
 */
#include "prototypes/stone_shooter/ObjectPool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace stone_shooter {

void ObjectPool::Start() {
    _size = _settings ? _settings->PoolSize : 0;
    for (int i = 0; i < _size; ++i)
        AddObject();
}

engine::GameObject* ObjectPool::AddObject() {
    engine::GameObject* made = world().Instantiate(_template);
    if (!made) return nullptr;
    made->transform()->SetRotation(engine::Quaternion::identity());
    made->SetActive(false);
    pool_.push_back(made->id());
    return made;
}

std::vector<engine::GameObject*> ObjectPool::Pool() const {
    std::vector<engine::GameObject*> out;
    for (engine::ObjectId id : pool_) {
        if (engine::GameObject* o = world().Get(id)) out.push_back(o);
    }
    return out;
}

engine::GameObject* ObjectPool::GetObject() {
    if (Pool().empty()) AddObject();
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (engine::GameObject* o : Pool()) {
            if (o->activeSelf()) continue;
            o->SetActive(true);
            return o;
        }
        // With all 8 in use a ninth is made here, switched off, and the second pass finds it and
        // lends it.
        if (!AddObject()) return nullptr;
    }
    return nullptr;
}

}  // namespace stone_shooter
