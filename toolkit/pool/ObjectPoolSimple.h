#pragma once
// A pool of view objects made from one template: the boards take and give
// back letter cells, joint pieces and word entries instead of making and
// destroying them for every level. Free objects are inactive children of the
// pool; the pool only grows. Objects are named "id" + the number of objects
// the pool held when each was made.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class ObjectPoolSimple : public engine::Component {
  public:
    ObjectPoolSimple() = default;
    // The template is a template path of the world (see World::RegisterTemplate).
    ObjectPoolSimple(std::string path, int capacity)
        : templatePath(std::move(path)), initialCapacity(capacity) {}

    std::string templatePath;
    int initialCapacity = 0;

    void Awake() override { Initialize(); }

    // The first fill: copies until free and used objects number initialCapacity.
    void Initialize();
    // The most recently freed object, activated; nullptr (and an error) when the
    // pool has no template to make one from.
    engine::GameObject* New();
    // Gives an object back: deactivated and re-parented under the pool. An
    // object that this pool did not hand out (or got back already) is refused.
    void Return(engine::GameObject* object);
    // Makes one free copy of the given template.
    void AddAvaiable(const std::string& templateOf);
    // Destroys every pooled object, free and used.
    void Clear();

    engine::Transform* transformCache();
    size_t FreeCount() const { return avaiable.size(); }
    size_t UsedCount() const { return used.size(); }

  private:
    engine::Transform* _transform = nullptr;
    std::vector<engine::ObjectId> avaiable;  // a stack: the back is taken first
    std::vector<engine::ObjectId> used;
};

// The plain twin of the pool over objects made from a template; nothing in the
// game makes one, but the kit offers it.
class SimpleObjectPool {
  public:
    SimpleObjectPool(std::string path, int capacity, engine::Transform* home)
        : templatePath(std::move(path)), initialCapacity(capacity), transformCache(home) {}

    std::string templatePath;
    int initialCapacity = 0;
    engine::Transform* transformCache = nullptr;
    engine::Vector3 localPos;

    void Initialize();
    void AddAvaiable();
    engine::GameObject* Peek() const;
    engine::GameObject* New();
    engine::GameObject* New(engine::Transform* parent);
    void Return(engine::GameObject* object);
    void Clear();

  private:
    std::vector<engine::ObjectId> avaiable;
    std::vector<engine::ObjectId> used;
};
