#pragma once
// The composition root: wires every layer together and runs the game.
#include "app/CommandLine.h"

namespace app {

// Runs the game with the given options; returns the process exit code.
int Run(const Options& options);

}  // namespace app
