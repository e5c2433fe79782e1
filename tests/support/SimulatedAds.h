#pragma once
// The simulated ad network on a virtual clock that follows a world's time:
// at the end of every frame the network's clock moves on by the frame's real
// length and everything due by then runs on the network's thread, so the
// SDK's callbacks reach the world's main-thread queue at the start of the
// next frame, at known times and in a fixed order. The network is current
// (AdNetwork::Use) and its surface is the world's ad overlay, as in the game.
#include <memory>

#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdNetworkSettings.h"

namespace engine {
class World;
namespace ads {
class AdOverlay;
}
}  // namespace engine

namespace testing_support {

class SimulatedAds {
  public:
    explicit SimulatedAds(engine::World& world, engine::ads::AdNetworkSettings settings = {});
    ~SimulatedAds();
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    engine::ads::AdNetwork& network() { return *network_; }
    engine::ads::AdOverlay* overlay() const;
    engine::ads::AdNetwork::Counts Counts(engine::ads::AdKind kind) const {
        return network_->CountsOf(kind);
    }

  private:
    engine::World& world_;
    std::unique_ptr<engine::ads::AdNetwork> network_;
    uint64_t hook_ = 0;
    uint64_t overlay_ = 0;  // the overlay component's serial
};

}  // namespace testing_support
