/*
 * Keeps handlers in a list under a mutex and calls them from a copy, so adding, removing and
 * raising may overlap across threads.
 */
#include "services/ads/client/AdEvent.h"

namespace ConfigUtility {

const AdEventArgs& AdEventArgs::Empty() {
    static const AdEventArgs empty;
    return empty;
}

uint64_t AdEvent::Add(AdEventHandler handler) {
    // Real ids start at 1, so 0 matches nothing in Remove.
    if (!handler) return 0;
    std::lock_guard lock(mutex_);
    const uint64_t id = next_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void AdEvent::Remove(uint64_t subscription) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [subscription](const auto& h) { return h.first == subscription; });
}

bool AdEvent::HasHandlers() const {
    std::lock_guard lock(mutex_);
    return !handlers_.empty();
}

void AdEvent::Raise(const AdListener& sender, const AdEventArgs& args) const {
    std::vector<std::pair<uint64_t, AdEventHandler>> snapshot;
    {
        // Locked only for the copy: handlers may call Add or Remove here without deadlock.
        std::lock_guard lock(mutex_);
        snapshot = handlers_;
    }
    for (const auto& [id, handler] : snapshot)
        handler(sender, args);
}

}  // namespace ConfigUtility
