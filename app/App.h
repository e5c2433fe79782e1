#pragma once
// The composition root: wires every layer together and runs the game.
#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// Runs the game with the given options; returns the process exit code.
int Run(const Options& options);

// Makes a headless run repeatable: the interface texts, parsed on their
// worker thread, are in place at the end of the frame that started the
// worker (the one that loads the main scene), before any screen of that
// scene runs a frame, however fast the worker is. Their parse stays on the
// worker.
void WaitForWorkersAtFrameEnd(engine::World& world);

}  // namespace app
