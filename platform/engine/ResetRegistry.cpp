/*
 * Keeps reset calls in registration order, one per key, and runs them on demand; a mutex guards
 * the list.
 */
#include "platform/engine/ResetRegistry.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, size_t> keys;
    std::vector<std::function<void()>> resets;
};

Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

bool ResetRegistry::Add(const std::string& key, std::function<void()> reset) {
    std::lock_guard lock(Reg().mutex);
    if (Reg().keys.count(key)) return false;
    Reg().keys[key] = Reg().resets.size();
    Reg().resets.push_back(std::move(reset));
    return true;
}

void ResetRegistry::ResetAll() {
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard lock(Reg().mutex);
        // The resets run from a copy with the mutex released, so one may call Add without
        // deadlocking; its addition waits for the next ResetAll.
        copy = Reg().resets;
    }
    for (auto& reset : copy)
        reset();
}

}  // namespace engine
