/*
 * Owns an ad network, makes it the current one and advances its clock from a hook at the end of
 * each frame of the world.
 */
#include "support/SimulatedAds.h"

#include "platform/engine/World.h"
#include "platform/sdk/ads/AdOverlay.h"

namespace testing_support {

SimulatedAds::SimulatedAds(engine::World& world, engine::ads::AdNetworkSettings settings)
    : world_(world),
      network_(std::make_unique<engine::ads::AdNetwork>(std::move(settings),
                                                        engine::ads::AdClockMode::Virtual)) {
    engine::ads::AdNetwork::Use(network_.get());
    // The serial is kept instead of a pointer, and overlay() looks the component up on every call.
    overlay_ = engine::ads::AdOverlay::Install(world, *network_)->serial();
    hook_ = world.AddHook(engine::FramePhase::EndOfFrame, [this] {
        network_->Advance(world_.time().unscaledDeltaTime);
    });
}

SimulatedAds::~SimulatedAds() {
    // The hook captures this object, so it is removed here, but only while its world is still the
    // current one.
    if (engine::World::Current() == &world_) world_.RemoveHook(hook_);
    // Cleared before the network is destroyed, so the current pointer does not outlive it.
    engine::ads::AdNetwork::Use(nullptr);
    network_.reset();
}

engine::ads::AdOverlay* SimulatedAds::overlay() const {
    if (engine::World::Current() != &world_) return nullptr;
    return world_.ResolveComponent<engine::ads::AdOverlay>(overlay_);
}

}  // namespace testing_support
