#pragma once
// The events of the ad listeners: a multicast callback that receives the
// listener that raised it and the event's arguments. Handlers may be added
// and removed from any thread; a raise runs on the thread that raises it
// (an ad network's callback thread, for some clients) and calls the handlers
// added before it, in the order added.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ConfigUtility {

class AdListener;

class AdEventArgs {
  public:
    virtual ~AdEventArgs() = default;
    // The shared empty arguments.
    static const AdEventArgs& Empty();
};

// The network that served a shown ad and that network's ad id.
class AdLoadedEventArgs : public AdEventArgs {
  public:
    AdLoadedEventArgs(std::string source, std::string id)
        : Source(std::move(source)), Id(std::move(id)) {}
    std::string Source;
    std::string Id;
};

using AdEventHandler = std::function<void(const AdListener& sender, const AdEventArgs& args)>;

class AdEvent {
  public:
    // Returns the subscription (0 for an empty handler).
    uint64_t Add(AdEventHandler handler);
    void Remove(uint64_t subscription);
    bool HasHandlers() const;
    // Calls every handler when there is at least one; nothing otherwise.
    void Raise(const AdListener& sender, const AdEventArgs& args) const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<uint64_t, AdEventHandler>> handlers_;
    uint64_t next_ = 1;
};

// Base of the three listener interfaces (the sender of their events).
class AdListener {
  public:
    virtual ~AdListener() = default;
};

}  // namespace ConfigUtility
