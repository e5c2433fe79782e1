#pragma once
// Multicast events. Raising is synchronous and walks a snapshot: a listener
// added during a raise first runs on the next raise, and one removed during a
// raise does not run again. Listeners run by ascending order (0 unless given),
// then in the order they were added; an explicit order is for listeners whose
// sequence matters whoever subscribes first. A listener bound to a component
// ends with that component (it is skipped and dropped once the component is
// gone), so no raise ever reaches a destroyed listener.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

namespace detail {
bool IsComponentAlive(uint64_t serial);
uint64_t ComponentSerial(const Component* component);
uint64_t NextConnectionId();
}  // namespace detail

// Identifies one subscription; 0 is "none".
using Connection = uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would share listeners by accident; hubs hold events by value.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Add(Handler handler, int order = 0) { return Insert(0, order, std::move(handler)); }
    // The listener ends with `owner`.
    Connection Add(const Component* owner, Handler handler, int order = 0) {
        return Insert(detail::ComponentSerial(owner), order, std::move(handler));
    }

    void Remove(Connection connection) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id != connection) continue;
            (*it)->removed = true;
            entries_.erase(it);
            return;
        }
    }

    // Removes every listener bound to `owner`.
    void RemoveAll(const Component* owner) {
        const uint64_t serial = detail::ComponentSerial(owner);
        std::erase_if(entries_, [serial](const std::shared_ptr<Entry>& e) {
            if (e->owner != serial) return false;
            e->removed = true;
            return true;
        });
    }

    void Clear() {
        for (auto& e : entries_)
            e->removed = true;
        entries_.clear();
    }

    bool HasListeners() const {
        for (const auto& e : entries_) {
            if (Live(*e)) return true;
        }
        return false;
    }

    // True while `owner` holds a listener of this event.
    bool HasListenerOwnedBy(const Component* owner) const {
        const uint64_t serial = detail::ComponentSerial(owner);
        if (serial == 0) return false;
        for (const auto& e : entries_) {
            if (e->owner == serial && Live(*e)) return true;
        }
        return false;
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& e : entries_)
            n += Live(*e) ? 1 : 0;
        return n;
    }

    // Raises only when there are listeners.
    void Raise(Args... args) {
        if (entries_.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        bool sawDead = false;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (!Live(*entry)) {
                sawDead = true;
                continue;
            }
            entry->handler(args...);
        }
        if (sawDead) Prune();
    }

  private:
    struct Entry {
        Connection id = 0;
        uint64_t owner = 0;
        int order = 0;
        Handler handler;
        bool removed = false;
    };

    static bool Live(const Entry& e) {
        return !e.removed && (e.owner == 0 || detail::IsComponentAlive(e.owner));
    }

    Connection Insert(uint64_t owner, int order, Handler handler) {
        if (!handler) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = detail::NextConnectionId();
        entry->owner = owner;
        entry->order = order;
        entry->handler = std::move(handler);
        const Connection id = entry->id;
        // After every listener of the same or a lower order.
        auto at =
            std::upper_bound(entries_.begin(), entries_.end(), order,
                             [](int o, const std::shared_ptr<Entry>& e) { return o < e->order; });
        entries_.insert(at, std::move(entry));
        return id;
    }

    void Prune() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
            if (Live(*e)) return false;
            e->removed = true;
            return true;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
