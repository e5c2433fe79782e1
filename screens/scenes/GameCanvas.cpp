/*
 * Makes a root canvas with the given name and sorting order and puts a CanvasMatch component on
 * it.
 */
#include "screens/scenes/SceneKit.h"

#include "platform/engine/GameObject.h"
#include "toolkit/scaling/CanvasMatch.h"

namespace scene_kit {

engine::GameObject* GameCanvas(engine::World& world, const std::string& name, int sortingOrder) {
    engine::GameObject* canvas = RootCanvas(world, name, sortingOrder);
    canvas->AddComponent<CanvasMatch>();
    return canvas;
}

}  // namespace scene_kit
