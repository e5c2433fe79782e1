#pragma once
// The simulated ad network behind the ad SDK stand-in (MobileAds,
// InterstitialAd, RewardedAd, BannerView): what a phone's ad SDK and its
// servers do, on a desktop. It has a thread of its own, on which every
// callback of the SDK comes, and a timed queue on that thread: the SDK
// initialises after a delay, a load fills (or does not, or fails) after the
// kind's latency, a full-screen show puts the ad on the surface a moment
// later, with the application paused behind it, and closes it after the
// kind's duration or when the player closes it. What happens is drawn from
// the settings (AdNetworkSettings) unless a script says what the next loads
// and shows of a kind do.
//
// The clock is real (seconds since the network was made) or virtual: a
// virtual clock stands still until Advance moves it, and Advance returns
// once everything that was due by then has run, so tests see callbacks in a
// fixed order at known times while they still come from the network's thread.
//
// SDK objects made while a network is current (Use) talk to it; with none
// current the SDK never initialises and loads do nothing, as without a
// network connection.
#include <functional>
#include <memory>

#include "platform/sdk/ads/AdNetworkSettings.h"
#include "platform/sdk/ads/AdTypes.h"

namespace engine::ads {

class IAdSurface;
namespace detail {
class NetworkCore;
}

enum class AdClockMode { Real, Virtual };

class AdNetwork {
  public:
    explicit AdNetwork(AdNetworkSettings settings = {}, AdClockMode clock = AdClockMode::Real);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    static AdNetwork* Current();
    static void Use(AdNetwork* network);

    const AdNetworkSettings& settings() const;
    AdClockMode clockMode() const;
    double Now() const;
    bool initialized() const;
    // True on the network's own thread (where the SDK's callbacks run).
    bool OnNetworkThread() const;

    // Virtual clock: moves it on by `seconds` and waits until every action due
    // by then has run. A real clock is not moved; the call only waits.
    void Advance(double seconds);
    // Waits until every action that is due has run.
    void Settle();

    // Runs `action` on the network's thread `seconds` from now (for the
    // SDK-side layers built on the network, such as a mediation's retries).
    void After(double seconds, std::function<void()> action);

    // The next loads and shows of a kind, in order, before any random draw.
    void ScriptLoad(AdKind kind, LoadResult result);
    void ScriptShow(AdKind kind, ShowOutcome outcome);

    struct Counts {
        int loads = 0;         // load calls accepted
        int fills = 0;         // loads that filled
        int failures = 0;      // loads that failed (no fill or an error)
        int shows = 0;         // show calls accepted
        int opened = 0;        // full-screen ads that came on the screen
        int rewards = 0;       // rewards reported
        int closes = 0;        // full-screen ads closed
        int showFailures = 0;  // shows that failed
    };
    Counts CountsOf(AdKind kind) const;

    // A surface attached to the network while this lives; Close is the
    // player's close of the full-screen ad that is up.
    class SurfaceLink {
      public:
        ~SurfaceLink();
        SurfaceLink(const SurfaceLink&) = delete;
        SurfaceLink& operator=(const SurfaceLink&) = delete;
        void Close(uint64_t showId);

      private:
        friend class AdNetwork;
        explicit SurfaceLink(std::weak_ptr<detail::NetworkCore> core) : core_(std::move(core)) {}
        std::weak_ptr<detail::NetworkCore> core_;
        IAdSurface* surface_ = nullptr;
    };
    // Replaces the surface that was attached before.
    std::unique_ptr<SurfaceLink> AttachSurface(IAdSurface* surface);

    // For the SDK's objects.
    std::shared_ptr<detail::NetworkCore> core() const { return core_; }

  private:
    std::shared_ptr<detail::NetworkCore> core_;
    AdClockMode mode_;
};

}  // namespace engine::ads
