#include "screens/scenes/GameScenes.h"

namespace screens {

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(kMainScene, [](engine::World& w) { w.CreateUIObject("Main"); });
}

const char* FirstScene() { return kMainScene; }

}  // namespace screens
