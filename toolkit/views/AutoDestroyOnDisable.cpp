/*
 * Turns disabling into destruction, except when the world is being torn down or the object is
 * already destroyed.
 */
#include "toolkit/views/AutoDestroyOnDisable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace GUIToolkit::Resource {

void AutoDestroyOnDisable::OnDisable() {
    if (world().tearingDown() || gameObject()->destroyed()) return;
    world().Destroy(gameObject());
}

}  // namespace GUIToolkit::Resource
