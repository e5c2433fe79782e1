#pragma once
// Objects made in advance from one template; an object goes back to the
// pool by being switched off, and the pool never shrinks.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "prototypes/stone_shooter/Settings.h"

namespace engine {
class GameObject;
}

namespace stone_shooter {

class ObjectPool : public engine::Component {
  public:
    std::string _template;  // template path
    int _size = 0;
    SciptableObjects::GeneralSettingsPtr _settings;

    void Start() override;
    // An object of the pool, switched on.
    engine::GameObject* GetObject();
    engine::GameObject* AddObject();
    // The pool's objects that still exist.
    std::vector<engine::GameObject*> Pool() const;

  private:
    std::vector<engine::ObjectId> pool_;
};

}  // namespace stone_shooter
