/*
 * Hands initialisation to the core of the current ad network, wrapping the caller's callback so
 * that it receives a default status with ready set; an empty callback is accepted and skipped.
 */
#include "platform/sdk/ads/MobileAds.h"

#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdNetworkCore.h"

namespace engine::ads {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) {
        Log::Warning("AdNetwork: no ad network; the SDK does not initialise");
        return;
    }
    network->core()->Initialize([callback = std::move(onInitialized)] {
        if (callback) callback(InitializationStatus{});
    });
}

}  // namespace engine::ads
