/*
 * Hands the object to the world for delayed destruction; destroyTime must be set before Start.
 */
#include "toolkit/views/AutoDestroy.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void AutoDestroy::Start() {
    world().Destroy(gameObject(), destroyTime);
}
