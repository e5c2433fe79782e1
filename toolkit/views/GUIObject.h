#pragma once
// A safe activation switch: the object's own active flag changes only when it
// differs from the one asked for, so no needless enable/disable calls run.
#include "platform/engine/GameObject.h"

namespace GUI::ObjectManager {

class GUIObject {
  public:
    // Nothing happens for a missing object or one already in that state.
    static void SafeSetActive(engine::GameObject* obj, bool active) {
        if (!obj) return;
        if (obj->activeSelf() == active) return;
        obj->SetActive(active);
    }
};

}  // namespace GUI::ObjectManager
