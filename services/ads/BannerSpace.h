#pragma once
// The banner as the screen layouts read it, from the world's ad policy and ad
// manager: whether it is shown and the height it takes. Without ad services
// there is no banner (false, 0).
#include "platform/engine/World.h"
#include "services/ads/IAdPolicy.h"
#include "services/ads/IAdService.h"

namespace banner_space {

inline bool Shown(engine::World& world) {
    IAdPolicy* policy = world.Find<IAdPolicy>();
    return policy && policy->ShouldShowBannerAD();
}

inline float Height(engine::World& world) {
    IAdService* ads = world.Find<IAdService>();
    return ads ? ads->UIBannerAdHeight() : 0.0f;
}

}  // namespace banner_space
