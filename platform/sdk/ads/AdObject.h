#pragma once
// Base of the SDK's ad objects (InterstitialAd, RewardedAd, BannerView): one
// ad of one unit id on the current ad network (AdNetwork::Current() when the
// object is made). Its callbacks, given when it is made, come on the
// network's thread. Dropping the object does not stop them: an ad under way
// still reports, as the phone's SDK does; Destroy stops them (a callback
// running at that moment ends first) and takes the ad off the screen.
#include <memory>
#include <string>

#include "platform/sdk/ads/AdTypes.h"

namespace engine::ads {

namespace detail {
struct AdCallbacks;
struct AdSlot;
class NetworkCore;
}  // namespace detail

class AdObject {
  public:
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    const std::string& adUnitId() const;
    bool IsLoaded() const;
    void Destroy();

  protected:
    AdObject(AdKind kind, std::string adUnitId, detail::AdCallbacks callbacks);
    ~AdObject();

    // Throws AdSdkError when the network is told to throw.
    void Load();
    std::shared_ptr<detail::NetworkCore> Network() const { return network_.lock(); }

    std::shared_ptr<detail::AdSlot> slot_;
    std::weak_ptr<detail::NetworkCore> network_;
};

}  // namespace engine::ads
