#pragma once
// Where the simulated ad network puts its ads on the screen: a full-screen
// ad over the game (while it is up, the game is in the background, as on a
// phone: the surface pauses the application when the ad appears and resumes
// it when the ad goes) and a banner strip. The network calls these on its
// own thread; an implementation hands the work to the thread that owns the
// screen. A player's close of a full-screen ad goes back through
// AdNetwork::SurfaceLink::Close.
#include <cstdint>
#include <string>

#include "platform/sdk/ads/AdTypes.h"

namespace engine::ads {

struct FullScreenAd {
    uint64_t showId = 0;
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    double seconds = 0;  // it closes itself after this long
};

struct BannerAd {
    uint64_t id = 0;
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
};

class IAdSurface {
  public:
    virtual ~IAdSurface() = default;
    // The application goes to the background and the ad covers the screen.
    virtual void PresentFullScreen(const FullScreenAd& ad) = 0;
    // The ad leaves and the application comes back.
    virtual void DismissFullScreen(uint64_t showId) = 0;
    // Shows the banner, or moves it when it is up already.
    virtual void ShowBanner(const BannerAd& banner) = 0;
    virtual void HideBanner(uint64_t id) = 0;
};

}  // namespace engine::ads
