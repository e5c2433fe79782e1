#pragma once
// Statics that the game keeps (published singletons, cached tables, hub
// events) register a reset here; a world's teardown runs every reset, so the
// next world (the next test) starts from a clean process state.
#include <functional>
#include <string>

namespace engine {

class ResetRegistry {
  public:
    // Adds a reset function. Registering the same key again replaces nothing
    // and returns false, so a template can register once per type lazily.
    static bool Add(const std::string& key, std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
