/*
 * Runs simulated ads on a single thread that takes timed actions off a queue ordered by due time.
 * An ad's life is a chain of such actions: Load queues CompleteLoad, Show queues Open or FailShow,
 * and Open queues the Finish that closes the ad. These steps check and change the slot's state
 * under mutex_, release it, and then report through Fire and WithSurface, because application code
 * may call straight back in. Banner updates differ: they reach the surface with mutex_ held.
 * AdNetwork forwards to a shared core, which the SDK's objects can keep after the network itself
 * is gone.
 */
#include "platform/sdk/ads/AdNetwork.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdNetworkCore.h"
#include "platform/sdk/ads/IAdSurface.h"

namespace engine::ads {
namespace {

// Not owned. The destructor of the network it points to clears it.
std::atomic<AdNetwork*> g_current{nullptr};

// Sums of virtual seconds carry rounding; an action due within this of the
// clock counts as due.
constexpr double kDueTolerance = 1e-6;

// Indexes the per-kind arrays, so the values of AdKind must run from 0 to kAdKindCount - 1.
int Index(AdKind kind) {
    return static_cast<int>(kind);
}

std::string Prefix(const detail::AdSlot& slot) {
    return std::string("AdNetwork: ") + AdKindName(slot.kind) + " " + std::to_string(slot.id) +
           ": ";
}

}  // namespace

namespace detail {

// random_ reads the seed from settings_, not from the moved-from parameter, so settings_ has to
// stay declared before it. A seed of 0 takes one from std::random_device, so such runs differ from
// each other.
NetworkCore::NetworkCore(AdNetworkSettings settings, AdClockMode mode)
    : settings_(std::move(settings)),
      virtual_(mode == AdClockMode::Virtual),
      start_(std::chrono::steady_clock::now()),
      random_(settings_.seed != 0 ? settings_.seed : std::random_device{}()) {
    // Started in the body, once the members that Run uses are built.
    thread_ = std::thread([this] { Run(); });
}

NetworkCore::~NetworkCore() {
    Stop();
}

// Can be called again: once the thread is joined, a later call returns at the joinable check.
void NetworkCore::Stop() {
    {
        // Set under the mutex, so Run cannot miss it between testing stopping_ and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Releases callers waiting in Advance, whose actions will no longer run.
    idle_.notify_all();
    if (!thread_.joinable()) return;
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
        return;
    }
    thread_.join();
    // Actions that never ran hold slots and callers' functions. Dropping them here releases those
    // even while an SDK object still keeps the core.
    std::lock_guard lock(mutex_);
    while (!queue_.empty())
        queue_.pop();
    onScreen_.reset();
}

// The caller holds mutex_, which guards virtualNow_.
double NetworkCore::NowLocked() const {
    if (virtual_) return virtualNow_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double NetworkCore::Now() const {
    std::lock_guard lock(mutex_);
    return NowLocked();
}

bool NetworkCore::OnNetworkThread() const {
    return std::this_thread::get_id() == threadId_.load();
}

void NetworkCore::Run() {
    threadId_.store(std::this_thread::get_id());
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!queue_.empty() && queue_.top().due <= NowLocked() + kDueTolerance) {
            // Copied because top() gives only const access, and popped before the lock is
            // released, since the action may push to the queue.
            std::function<void()> action = queue_.top().action;
            queue_.pop();
            // Set before unlocking: the queue may look empty while the action runs, and Advance
            // must not take that for idle.
            running_ = true;
            lock.unlock();
            try {
                action();
            } catch (const std::exception& e) {
                Log::Error(std::string("AdNetwork: a callback threw: ") + e.what());
            } catch (...) {
                Log::Error("AdNetwork: a callback threw");
            }
            // Destroys the captures while the mutex is free. They may hold the last reference to
            // something whose destructor calls back into the network.
            action = nullptr;
            lock.lock();
            running_ = false;
            continue;
        }
        // Nothing is due at this point, so waiters in Advance can check again.
        idle_.notify_all();
        // Virtual time moves only in Advance, which notifies wake_, so a timeout would serve
        // nothing. With a real clock the thread sleeps until the earliest action, or less if a new
        // one is queued.
        if (virtual_ || queue_.empty()) {
            wake_.wait(lock);
        } else {
            const auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(queue_.top().due));
            wake_.wait_until(lock, due);
        }
    }
    idle_.notify_all();
}

// The caller holds mutex_. A negative delay counts as 0, so -3 at time 5 is due at 5. order_
// breaks ties, so actions due at the same time run in the order they were queued.
void NetworkCore::ScheduleLocked(double delay, std::function<void()> action) {
    queue_.push({NowLocked() + std::max(0.0, delay), order_++, std::move(action)});
    wake_.notify_all();
}

// Looking at the top is enough, as it has the earliest due time.
bool NetworkCore::IdleLocked() const {
    return !running_ && (queue_.empty() || queue_.top().due > NowLocked() + kDueTolerance);
}

void NetworkCore::Advance(double seconds) {
    // On the network's thread this call is itself part of a running action, so waiting for idle
    // would never end.
    if (OnNetworkThread()) return;
    std::unique_lock lock(mutex_);
    // The clock jumps in one step, before the due actions run. After Advance(10) from 0, a load
    // due at 2 completes with the clock at 10, and a 5 second action queued from its callback is
    // due at 15, not 7.
    if (virtual_) virtualNow_ += std::max(0.0, seconds);
    wake_.notify_all();
    idle_.wait(lock, [this] { return stopping_ || IdleLocked(); });
}

void NetworkCore::Settle() {
    Advance(0);
}

// --- the SDK's calls -----------------------------------------------------------------------

void NetworkCore::Initialize(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    if (initialized_) {
        // Still queued rather than called here, so the callback comes on the network's thread in
        // this case too.
        ScheduleLocked(0, std::move(callback));
        return;
    }
    initCallbacks_.push_back(std::move(callback));
    // Callers that come during the delay share the one action queued by the first.
    if (initializing_) return;
    initializing_ = true;
    ScheduleLocked(settings_.initDelay, [this] {
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard inner(mutex_);
            // The flag and the swap share one lock: a concurrent Initialize either gets into this
            // batch or sees initialized_ and queues its own callback. The calls then run unlocked,
            // so they may use the network.
            initialized_ = true;
            callbacks.swap(initCallbacks_);
        }
        Log::Info("AdNetwork: the SDK is initialised");
        for (auto& call : callbacks)
            call();
    });
}

// An empty action, or one given after Stop, is dropped silently.
void NetworkCore::After(double seconds, std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    if (!stopping_) ScheduleLocked(seconds, std::move(action));
}

bool NetworkCore::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// Ids count up from 1 and are not reused, so the surface can name an ad by its id alone.
std::shared_ptr<AdSlot> NetworkCore::MakeSlot(AdKind kind, std::string unitId,
                                              AdCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    return std::make_shared<AdSlot>(nextSlot_++, kind, std::move(unitId), std::move(callbacks));
}

// Scripted results come first and use up no random numbers. Otherwise failure is drawn first and
// fill only among the rest: with failure 0.1 and fill 0.8, 10% are network errors, 0.9 * 0.8 = 72%
// fill and 18% do not.
LoadResult NetworkCore::NextLoadLocked(AdKind kind) {
    auto& script = loadScripts_[Index(kind)];
    if (!script.empty()) {
        const LoadResult result = script.front();
        script.pop_front();
        return result;
    }
    const AdKindSettings& s = settings_.Of(kind);
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    if (draw(random_) < s.failure) return LoadResult::NetworkError;
    return draw(random_) < s.fill ? LoadResult::Fill : LoadResult::NoFill;
}

ShowOutcome NetworkCore::NextShowLocked(AdKind kind) {
    auto& script = showScripts_[Index(kind)];
    ShowOutcome outcome =
        kind == AdKind::Rewarded ? settings_.rewardedOutcome : ShowOutcome::RewardThenClose;
    if (!script.empty()) {
        // Taken off the script for each accepted show, even for kinds whose outcome is then
        // overridden below.
        outcome = script.front();
        script.pop_front();
    }
    // An interstitial has no reward and always comes on the screen.
    if (kind != AdKind::Rewarded) outcome = ShowOutcome::RewardThenClose;
    return outcome;
}

void NetworkCore::Load(const std::shared_ptr<AdSlot>& slot) {
    LoadResult result = LoadResult::Fill;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || slot->destroyed) return;
        const SlotState state = slot->state;
        // Idle and Used slots pass, so an ad can be loaded again after a failure or after it was
        // shown.
        if (state == SlotState::Loading || state == SlotState::Loaded ||
            state == SlotState::Showing) {
            Log::Warning(Prefix(*slot) + "a load while it is loading, loaded or shown is ignored");
            return;
        }
        // Decided at the call, not at completion, so scripted results match the order of the Load
        // calls even when latencies differ.
        result = NextLoadLocked(slot->kind);
        // A throwing load leaves the state, the attempt number and the counts as they were, so the
        // slot can be loaded again at once.
        if (result != LoadResult::Throw) {
            slot->state = SlotState::Loading;
            const uint64_t attempt = ++slot->attempt;
            ++counts_[Index(slot->kind)].loads;
            ScheduleLocked(settings_.Of(slot->kind).latency, [this, slot, attempt, result] {
                CompleteLoad(slot, attempt, result);
            });
        }
    }
    if (result == LoadResult::Throw) {
        throw AdSdkError(std::string("AdNetwork: the ") + AdKindName(slot->kind) +
                         " load failed inside the SDK");
    }
}

void NetworkCore::CompleteLoad(const std::shared_ptr<AdSlot>& slot, uint64_t attempt,
                               LoadResult result) {
    const bool filled = result == LoadResult::Fill;
    {
        std::lock_guard lock(mutex_);
        // The slot may have been destroyed during the latency.
        if (slot->destroyed || slot->state != SlotState::Loading || slot->attempt != attempt) return;
        Counts& counts = counts_[Index(slot->kind)];
        if (filled) {
            slot->state = SlotState::Loaded;
            ++counts.fills;
            // A visible banner is thus on the surface before its loaded callback runs.
            if (slot->kind == AdKind::Banner) UpdateBannerLocked(slot);
        } else {
            slot->state = SlotState::Idle;
            ++counts.failures;
            // A banner view tries again on its own.
            if (slot->kind == AdKind::Banner) {
                // Runs later without mutex_, which Load takes itself. If the application has
                // started a load by then, Load ignores this one with a warning.
                ScheduleLocked(settings_.bannerRefresh, [this, slot] {
                    if (!slot->destroyed) Load(slot);
                });
            }
        }
    }
    const AdError error = result == LoadResult::NoFill
                              ? AdError{AdError::kNoFill, "No fill."}
                              : AdError{AdError::kNetworkError, "Network error."};
    // mutex_ is free here, so the callback may call Load or Show on the same ad.
    Fire(slot, [&](AdCallbacks& c) {
        if (filled) {
            if (c.loaded) c.loaded();
        } else if (c.failedToLoad) {
            c.failedToLoad(error);
        }
    });
}

bool NetworkCore::IsLoaded(const std::shared_ptr<AdSlot>& slot) const {
    std::lock_guard lock(mutex_);
    return !slot->destroyed && slot->state == SlotState::Loaded;
}

// True means only that the show was accepted; opening or failing follows after showDelay. The
// state changes at once, so a second Show in between is refused, and the outcome is kept in the
// slot for Finish.
bool NetworkCore::Show(const std::shared_ptr<AdSlot>& slot) {
    std::lock_guard lock(mutex_);
    if (stopping_ || slot->destroyed || slot->state != SlotState::Loaded) {
        Log::Warning(Prefix(*slot) + "a show of an ad that is not loaded is ignored");
        return false;
    }
    slot->state = SlotState::Showing;
    slot->outcome = NextShowLocked(slot->kind);
    ++counts_[Index(slot->kind)].shows;
    if (slot->outcome == ShowOutcome::ShowFailure) {
        ScheduleLocked(settings_.showDelay, [this, slot] { FailShow(slot); });
    } else {
        ScheduleLocked(settings_.showDelay, [this, slot] { Open(slot); });
    }
    return true;
}

// Ends a show that never opened: the surface is not told and no close is counted.
void NetworkCore::FailShow(const std::shared_ptr<AdSlot>& slot) {
    {
        std::lock_guard lock(mutex_);
        if (slot->destroyed || slot->state != SlotState::Showing) return;
        slot->state = SlotState::Used;
        ++counts_[Index(slot->kind)].showFailures;
    }
    const AdError error{AdError::kInternalError, "The ad failed to show."};
    Fire(slot, [&](AdCallbacks& c) {
        if (c.failedToShow) c.failedToShow(error);
    });
}

void NetworkCore::Open(const std::shared_ptr<AdSlot>& slot) {
    FullScreenAd ad;
    {
        std::lock_guard lock(mutex_);
        if (slot->destroyed || slot->state != SlotState::Showing) return;
        if (onScreen_) {
            // One full-screen ad at a time: the one up closes first.
            ScheduleLocked(0, [this, slot] { Open(slot); });
            return;
        }
        onScreen_ = slot;
        slot->onScreen = true;
        ++counts_[Index(slot->kind)].opened;
        ad = {slot->id, slot->kind, slot->unitId, settings_.Of(slot->kind).duration};
        // The closing timer starts when the ad opens. It cannot run before the calls below are
        // done, because both use the network's one thread.
        ScheduleLocked(ad.seconds, [this, slot] { Finish(slot, false); });
    }
    WithSurface([&](IAdSurface& surface) { surface.PresentFullScreen(ad); });
    Fire(slot, [](AdCallbacks& c) {
        if (c.opening) c.opening();
    });
}

void NetworkCore::Finish(const std::shared_ptr<AdSlot>& slot, bool byPlayer) {
    bool rewarded = false;
    ShowOutcome outcome = ShowOutcome::RewardThenClose;
    {
        std::lock_guard lock(mutex_);
        // The timer and the player's close both lead here. If the ad has already been closed or
        // destroyed, it is no longer onScreen_ and nothing is reported twice.
        if (onScreen_ != slot) return;
        onScreen_.reset();
        slot->onScreen = false;
        slot->state = SlotState::Used;
        ++counts_[Index(slot->kind)].closes;
        outcome = slot->outcome;
        // A player who closes a rewarded video before its end gets no reward.
        rewarded = slot->kind == AdKind::Rewarded && !byPlayer;
    }
    // RewardThenClose reports the reward before the ad leaves the surface. CloseThenLateReward
    // does so lateReward seconds after the closed callback: with 2 seconds, an ad closed at 30 is
    // rewarded at 32. Other outcomes give none.
    if (rewarded && outcome == ShowOutcome::RewardThenClose) GrantReward(slot);
    WithSurface([&](IAdSurface& surface) { surface.DismissFullScreen(slot->id); });
    Fire(slot, [](AdCallbacks& c) {
        if (c.closed) c.closed();
    });
    if (rewarded && outcome == ShowOutcome::CloseThenLateReward) {
        std::lock_guard lock(mutex_);
        ScheduleLocked(settings_.lateReward, [this, slot] { GrantReward(slot); });
    }
}

void NetworkCore::GrantReward(const std::shared_ptr<AdSlot>& slot) {
    {
        std::lock_guard lock(mutex_);
        // Destroying the ad before a late reward is due cancels that reward.
        if (slot->destroyed) return;
        ++counts_[Index(slot->kind)].rewards;
    }
    const Reward reward;
    Fire(slot, [&](AdCallbacks& c) {
        if (c.earnedReward) c.earnedReward(reward);
    });
}

void NetworkCore::CloseByPlayer(uint64_t showId) {
    std::lock_guard lock(mutex_);
    // The id must match, so a late close meant for an earlier ad does not take down the one now
    // up.
    if (!onScreen_ || onScreen_->id != showId) return;
    // Queued instead of run here, so the callbacks come on the network's thread and not on the
    // surface's.
    ScheduleLocked(0, [this, slot = onScreen_] { Finish(slot, true); });
}

void NetworkCore::Destroy(const std::shared_ptr<AdSlot>& slot) {
    {
        // Waits for a callback running on another thread, and after this no new one starts. The
        // mutex is recursive, so a callback can destroy its own ad without blocking itself.
        std::lock_guard callbacks(slot->callbackMutex);
        slot->destroyed = true;
        slot->callbacks = {};
    }
    bool dismiss = false;
    bool hide = false;
    {
        std::lock_guard lock(mutex_);
        slot->state = SlotState::Destroyed;
        // A full-screen ad that is up is dismissed without a closed callback or a counted close. A
        // slot that is on screen but is not onScreen_ is a banner.
        if (onScreen_ == slot) {
            onScreen_.reset();
            dismiss = true;
        } else if (slot->onScreen) {
            hide = true;
        }
        slot->onScreen = false;
    }
    WithSurface([&](IAdSurface& surface) {
        if (dismiss) surface.DismissFullScreen(slot->id);
        if (hide) surface.HideBanner(slot->id);
    });
}

// --- banners -----------------------------------------------------------------------------------

void NetworkCore::UpdateBannerLocked(const std::shared_ptr<AdSlot>& slot) {
    // The caller holds mutex_ during the surface call, so the surface must not call back into the
    // core from ShowBanner or HideBanner. A banner already up is shown again, which passes on its
    // current size and position.
    const bool show = !slot->destroyed && slot->state == SlotState::Loaded && slot->visible;
    if (!show && !slot->onScreen) return;
    const bool wasOnScreen = slot->onScreen;
    slot->onScreen = show;
    const BannerAd banner{slot->id, slot->unitId, slot->size, slot->position};
    WithSurface([&](IAdSurface& surface) {
        if (show) {
            surface.ShowBanner(banner);
        } else if (wasOnScreen) {
            surface.HideBanner(banner.id);
        }
    });
}

void NetworkCore::SetBannerVisible(const std::shared_ptr<AdSlot>& slot, bool visible) {
    std::lock_guard lock(mutex_);
    if (slot->destroyed) return;
    // Before the load fills this is only remembered; CompleteLoad then shows the banner or leaves
    // it hidden.
    slot->visible = visible;
    UpdateBannerLocked(slot);
}

void NetworkCore::SetBannerPosition(const std::shared_ptr<AdSlot>& slot, AdPosition position) {
    std::lock_guard lock(mutex_);
    if (slot->destroyed) return;
    slot->position = position;
    if (slot->onScreen) UpdateBannerLocked(slot);
}

void NetworkCore::SetBannerSize(const std::shared_ptr<AdSlot>& slot, AdSize size) {
    std::lock_guard lock(mutex_);
    // Only stored: the surface gets the size with the next ShowBanner.
    slot->size = size;
}

// --- scripts, counts, surface ------------------------------------------------------------------

void NetworkCore::ScriptLoad(AdKind kind, LoadResult result) {
    std::lock_guard lock(mutex_);
    loadScripts_[Index(kind)].push_back(result);
}

void NetworkCore::ScriptShow(AdKind kind, ShowOutcome outcome) {
    std::lock_guard lock(mutex_);
    showScripts_[Index(kind)].push_back(outcome);
}

NetworkCore::Counts NetworkCore::CountsOf(AdKind kind) const {
    std::lock_guard lock(mutex_);
    return counts_[Index(kind)];
}

void NetworkCore::SetSurface(IAdSurface* surface) {
    std::lock_guard lock(surfaceMutex_);
    surface_ = surface;
}

void NetworkCore::DetachSurface(IAdSurface* surface) {
    std::lock_guard lock(surfaceMutex_);
    // A link that dies after another surface was attached must not detach the newer one.
    if (surface_ == surface) surface_ = nullptr;
}

// The lock is held for the whole call, so DetachSurface returns only when no call is running and
// the surface may then be destroyed. The surface must not attach or detach from inside a call, as
// the mutex is not recursive. With no surface, ads keep their timing and callbacks.
void NetworkCore::WithSurface(const std::function<void(IAdSurface&)>& call) {
    std::lock_guard lock(surfaceMutex_);
    if (surface_) call(*surface_);
}

template <class Call>
void NetworkCore::Fire(const std::shared_ptr<AdSlot>& slot, Call&& call) {
    // destroyed is tested under the same mutex that Destroy sets it under, so a callback cannot
    // start after Destroy has dropped it. Callers must not hold mutex_, which the callback may
    // need.
    std::lock_guard lock(slot->callbackMutex);
    if (slot->destroyed) return;
    call(slot->callbacks);
}

}  // namespace detail

// --- AdNetwork -------------------------------------------------------------------------------------

AdNetwork::AdNetwork(AdNetworkSettings settings, AdClockMode clock)
    : core_(std::make_shared<detail::NetworkCore>(std::move(settings), clock)), mode_(clock) {}

AdNetwork::~AdNetwork() {
    // The exchange overwrites its first argument when it fails, hence the local copy. It clears
    // g_current only if this network is still the current one.
    AdNetwork* self = this;
    g_current.compare_exchange_strong(self, nullptr);
    // Stopped explicitly, because SDK objects may keep the core alive past this point.
    core_->Stop();
}

AdNetwork* AdNetwork::Current() {
    return g_current.load();
}

// The caller keeps ownership; null leaves no network current.
void AdNetwork::Use(AdNetwork* network) {
    g_current.store(network);
}

const AdNetworkSettings& AdNetwork::settings() const {
    return core_->settings();
}

AdClockMode AdNetwork::clockMode() const {
    return mode_;
}

double AdNetwork::Now() const {
    return core_->Now();
}

bool AdNetwork::initialized() const {
    return core_->initialized();
}

bool AdNetwork::OnNetworkThread() const {
    return core_->OnNetworkThread();
}

void AdNetwork::Advance(double seconds) {
    core_->Advance(seconds);
}

void AdNetwork::Settle() {
    core_->Settle();
}

void AdNetwork::After(double seconds, std::function<void()> action) {
    core_->After(seconds, std::move(action));
}

void AdNetwork::ScriptLoad(AdKind kind, LoadResult result) {
    core_->ScriptLoad(kind, result);
}

void AdNetwork::ScriptShow(AdKind kind, ShowOutcome outcome) {
    core_->ScriptShow(kind, outcome);
}

AdNetwork::Counts AdNetwork::CountsOf(AdKind kind) const {
    return core_->CountsOf(kind);
}

std::unique_ptr<AdNetwork::SurfaceLink> AdNetwork::AttachSurface(IAdSurface* surface) {
    core_->SetSurface(surface);
    // The constructor is private, which rules out std::make_unique. The link holds the core
    // weakly, so it may outlive the network, and its calls then do nothing.
    auto link = std::unique_ptr<SurfaceLink>(new SurfaceLink(core_));
    link->surface_ = surface;
    return link;
}

AdNetwork::SurfaceLink::~SurfaceLink() {
    if (auto core = core_.lock()) core->DetachSurface(surface_);
}

void AdNetwork::SurfaceLink::Close(uint64_t showId) {
    if (auto core = core_.lock()) core->CloseByPlayer(showId);
}

}  // namespace engine::ads
