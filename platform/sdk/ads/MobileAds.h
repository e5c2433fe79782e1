#pragma once
// The SDK stand-in's entry point: initialises the SDK on the current ad
// network (AdNetwork). The callback comes on the network's thread once the
// SDK is ready (at once, on that thread, when it is ready already). Without a
// network it never comes, as without a connection.
#include <functional>

namespace engine::ads {

struct InitializationStatus {
    bool ready = true;
};

class MobileAds {
  public:
    static void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
};

}  // namespace engine::ads
