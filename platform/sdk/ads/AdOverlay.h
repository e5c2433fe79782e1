#pragma once
// The ad network's surface in a world (IAdSurface): what a phone shows of
// its ads, drawn over the game as clearly labelled placeholders.
//   - A full-screen ad covers the whole screen above every canvas of the
//     game, says that it is a test ad of the simulated network, counts down
//     to its own close and closes at once on a click anywhere (a rewarded
//     video closed early grants no reward). While it is up the application
//     is paused, as a phone sends the game to the background.
//   - The banner is a strip of its size (density-independent units at the
//     screen's density) at the bottom or the top of the screen.
// Install puts it on an object that survives scene loads ("AdOverlay") and
// attaches it to the network; it detaches when its object goes. The network
// calls it on its own thread: the work is handed to the world's main thread
// (or done at once when the call comes on that thread).
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/IAdSurface.h"

namespace engine {
class MainThreadInbox;
class World;
}  // namespace engine

namespace engine::ads {

class AdOverlay : public Component, public IAdSurface {
  public:
    static constexpr int kSortingOrder = 30000;  // above every canvas of the game
    static constexpr const char* kObjectName = "AdOverlay";

    static AdOverlay* Install(World& world, AdNetwork& network);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PresentFullScreen(const FullScreenAd& ad) override;
    void DismissFullScreen(uint64_t showId) override;
    void ShowBanner(const BannerAd& banner) override;
    void HideBanner(uint64_t id) override;

    // What is up (main thread).
    bool fullScreenUp() const { return showId_ != 0; }
    uint64_t fullScreenId() const { return showId_; }
    bool bannerUp() const { return bannerId_ != 0; }
    AdPosition bannerPosition() const { return banner_.position; }
    // The banner strip's height in screen pixels (0 when it is not up).
    float bannerHeightPixels() const;
    // The player's close of the full-screen ad.
    void CloseFullScreen();

  private:
    void OnMainThread(std::function<void(AdOverlay&)> action);
    void BuildFullScreen(const FullScreenAd& ad);
    void FitFullScreen();
    void BuildBanner(const BannerAd& banner);
    void LayoutBanner();
    void UpdateCountdown();

    std::shared_ptr<MainThreadInbox> inbox_;
    std::thread::id mainThread_;
    std::unique_ptr<AdNetwork::SurfaceLink> link_;
    uint64_t showId_ = 0;
    AdKind kind_ = AdKind::Interstitial;
    double closesAt_ = 0;
    int shownSeconds_ = -1;
    ObjectId fullScreen_;
    ObjectId countdown_;
    uint64_t bannerId_ = 0;
    BannerAd banner_;
    ObjectId bannerCanvas_;
    ObjectId bannerStrip_;
};

}  // namespace engine::ads
