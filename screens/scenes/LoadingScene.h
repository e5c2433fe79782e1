#pragma once
// The loading scene: the configuration object (kept for the whole run) and
// the loading screen ("Loading": wallpaper, title, progress bar).
#include "platform/engine/World.h"

namespace screens {

void BuildLoadingScene(engine::World& world);

}  // namespace screens
