#pragma once
// Inside the simulated ad network (AdNetwork.h): one ad object's state and
// the network's thread with its timed queue. Only the SDK's own classes
// include this.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdNetworkSettings.h"
#include "platform/sdk/ads/AdTypes.h"

namespace engine::ads {

class IAdSurface;

namespace detail {

// What an ad object reports, as its owner gave it; every call comes on the
// network's thread.
struct AdCallbacks {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;  // a full-screen ad opened; a banner was clicked
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const Reward&)> earnedReward;
    std::function<void()> leavingApplication;
};

enum class SlotState { Idle, Loading, Loaded, Showing, Used, Destroyed };

struct AdSlot {
    AdSlot(uint64_t slotId, AdKind adKind, std::string unit, AdCallbacks events)
        : id(slotId), kind(adKind), unitId(std::move(unit)), callbacks(std::move(events)) {}

    const uint64_t id;
    const AdKind kind;
    const std::string unitId;

    // Held while one of the callbacks runs; Destroy takes it to drop them.
    std::recursive_mutex callbackMutex;
    AdCallbacks callbacks;
    std::atomic<bool> destroyed{false};

    // Guarded by the network's mutex.
    SlotState state = SlotState::Idle;
    uint64_t attempt = 0;  // the load under way; a stale completion is ignored
    ShowOutcome outcome = ShowOutcome::RewardThenClose;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    bool visible = true;  // banner: shown when loaded
    bool onScreen = false;
};

class NetworkCore {
  public:
    NetworkCore(AdNetworkSettings settings, AdClockMode mode);
    ~NetworkCore();

    void Stop();
    double Now() const;
    bool virtualClock() const { return virtual_; }
    const AdNetworkSettings& settings() const { return settings_; }

    void Advance(double seconds);
    void Settle();
    bool OnNetworkThread() const;

    // --- SDK entry points (any thread) ------------------------------------------------
    void Initialize(std::function<void()> callback);
    bool initialized() const;
    void After(double seconds, std::function<void()> action);
    std::shared_ptr<AdSlot> MakeSlot(AdKind kind, std::string unitId, AdCallbacks callbacks);
    void Load(const std::shared_ptr<AdSlot>& slot);
    bool IsLoaded(const std::shared_ptr<AdSlot>& slot) const;
    bool Show(const std::shared_ptr<AdSlot>& slot);
    void Destroy(const std::shared_ptr<AdSlot>& slot);
    void SetBannerVisible(const std::shared_ptr<AdSlot>& slot, bool visible);
    void SetBannerPosition(const std::shared_ptr<AdSlot>& slot, AdPosition position);
    void SetBannerSize(const std::shared_ptr<AdSlot>& slot, AdSize size);
    // The player closed the full-screen ad (its surface calls this).
    void CloseByPlayer(uint64_t showId);

    // --- scripts and counts ------------------------------------------------------------
    void ScriptLoad(AdKind kind, LoadResult result);
    void ScriptShow(AdKind kind, ShowOutcome outcome);
    using Counts = AdNetwork::Counts;
    Counts CountsOf(AdKind kind) const;

    void SetSurface(IAdSurface* surface);
    // Detaches `surface` when it is the one attached.
    void DetachSurface(IAdSurface* surface);

  private:
    struct Timed {
        double due = 0;
        uint64_t order = 0;
        std::function<void()> action;
        bool operator>(const Timed& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void Run();
    void ScheduleLocked(double delay, std::function<void()> action);
    bool IdleLocked() const;
    double NowLocked() const;
    LoadResult NextLoadLocked(AdKind kind);
    ShowOutcome NextShowLocked(AdKind kind);
    void CompleteLoad(const std::shared_ptr<AdSlot>& slot, uint64_t attempt, LoadResult result);
    void Open(const std::shared_ptr<AdSlot>& slot);
    void FailShow(const std::shared_ptr<AdSlot>& slot);
    void Finish(const std::shared_ptr<AdSlot>& slot, bool byPlayer);
    void GrantReward(const std::shared_ptr<AdSlot>& slot);
    void UpdateBannerLocked(const std::shared_ptr<AdSlot>& slot);
    void WithSurface(const std::function<void(IAdSurface&)>& call);
    template <class Call>
    static void Fire(const std::shared_ptr<AdSlot>& slot, Call&& call);

    const AdNetworkSettings settings_;
    const bool virtual_;
    const std::chrono::steady_clock::time_point start_;
    std::atomic<std::thread::id> threadId_{};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>> queue_;
    uint64_t order_ = 0;
    double virtualNow_ = 0;
    bool running_ = false;  // an action is running on the network's thread
    bool stopping_ = false;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<std::function<void()>> initCallbacks_;
    std::mt19937 random_;
    std::array<std::deque<LoadResult>, kAdKindCount> loadScripts_;
    std::array<std::deque<ShowOutcome>, kAdKindCount> showScripts_;
    std::array<Counts, kAdKindCount> counts_;
    uint64_t nextSlot_ = 1;
    std::shared_ptr<AdSlot> onScreen_;  // the full-screen ad that is up

    mutable std::mutex surfaceMutex_;
    IAdSurface* surface_ = nullptr;

    std::thread thread_;
};

}  // namespace detail
}  // namespace engine::ads
