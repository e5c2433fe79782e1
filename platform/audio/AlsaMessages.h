#pragma once
// The ALSA library prints its own complaints (no sound card, an unknown PCM)
// straight to the console. This hands them to the engine log instead, at
// information level, so they reach the log file and not the player's
// console. Does nothing when the library is not on the system.
namespace engine {

void RouteAlsaMessagesToLog();

}  // namespace engine
