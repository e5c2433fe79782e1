#pragma once
// Sending one pointer event to the handlers of an object.
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine::ui {

class ExecuteEvents {
  public:
    // Handlers of type H on `object` that are active and enabled.
    template <class H>
    static std::vector<H*> Handlers(GameObject* object) {
        std::vector<H*> out;
        if (!object || object->destroyed() || !object->activeInHierarchy()) return out;
        for (const auto& c : object->components()) {
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c.get())) out.push_back(h);
        }
        return out;
    }

    // Calls `call` on every handler H of the object; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& call) {
        const std::vector<H*> handlers = Handlers<H>(object);
        for (H* h : handlers) {
            // A handler may disable the others; skip those.
            auto* component = dynamic_cast<Component*>(h);
            if (component && !component->isActiveAndEnabled()) continue;
            call(*h);
        }
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor with a handler H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
            if (!Handlers<H>(t->gameObject()).empty()) return t->gameObject();
        }
        return nullptr;
    }

    // Sends to the nearest handler up the tree; the object that took it, or null.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* handler = GetEventHandler<H>(object);
        if (handler) Execute<H>(handler, call);
        return handler;
    }
};

}  // namespace engine::ui
