#pragma once
// Every clip the game plays by name, with the recipe that synthesises it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sounds/Synth.h"

namespace tools {

// The clip names, in a fixed order.
std::vector<std::string> SoundNames();

// The synthesised clip; absent for a name that is not in SoundNames().
std::optional<Track> RenderSound(std::string_view name);

}  // namespace tools
