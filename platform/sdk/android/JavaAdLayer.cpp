/*
 * Answers the bridge's ad calls from the simulated ad network and logs them. A call that does work
 * finds the state of the layer in use and reads or changes it under its mutex; the state holds at
 * most one interstitial, one rewarded ad and one banner. The configuration call sets the unit ids
 * that the loaders read when they build an ad. Ad events travel back through lambdas that look up
 * the current listener, call it with the mutex free and, for interstitial and rewarded ads,
 * schedule the next load. Logging takes the same mutex, so it must come before a function locks
 * it.
 */
#include "platform/sdk/android/JavaAdLayer.h"

#include <atomic>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/BannerView.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/RewardedAd.h"
#include "platform/sdk/android/AndroidActivity.h"

namespace engine::android {

// Kept apart from the layer object and held by shared pointer, so that a call or callback under
// way can finish with it after the layer is gone.
struct JavaAdLayer::State {
    // Guards every field below. It is not recursive: a function that holds it must not call
    // Record, ShowBannerView or the listener getters.
    mutable std::mutex mutex;
    std::vector<Call> calls;
    bool configured = false;
    std::string config;
    std::string host;
    std::map<std::string, std::string> unitIds;
    std::set<std::string> placements;
    // 3 asks for a banner 90 high; other values, this default included, give 50.
    int bannerSize = 2;
    std::shared_ptr<JavaInterstitial> inter;

    std::unique_ptr<ads::InterstitialAd> interAd;
    std::shared_ptr<InterstitialAdListenerJava> interListener;
    std::unique_ptr<ads::RewardedAd> rewardAd;
    std::shared_ptr<RewardedAdListenerJava> rewardListener;
    std::unique_ptr<ads::BannerView> banner;
    std::shared_ptr<AdViewListener> bannerListener;
    // 1 puts the banner at the top, other values at the bottom.
    int bannerPosition = 2;
};

namespace {

// Does not own the layer; it is cleared by the layer's destructor or changed by Use.
std::atomic<JavaAdLayer*> g_layer{nullptr};
// The state of the layer in use, for the calls and for callbacks on other
// threads: each holds it while it runs, so a layer that goes meanwhile is
// only freed after them.
std::mutex g_stateMutex;
std::weak_ptr<JavaAdLayer::State> g_state;

// The network's public test units, for a kind the configuration leaves out.
const std::map<std::string, std::string> kTestUnits = {
    {"banner", "ca-app-pub-3940256099942544/6300978111"},
    {"inter", "ca-app-pub-3940256099942544/1033173712"},
    {"_rewarded", "ca-app-pub-3940256099942544/5224354917"},
};

// The two can differ: a kind whose list holds only entries of other types is in kinds but has no
// unit, so it counts as filled and is served with the test unit.
struct Placements {
    std::set<std::string> kinds;                // kinds with at least one placement
    std::map<std::string, std::string> units;  // kind -> its first "google" unit id
};

// Reads the shape {"ad": {kind: {"ad": [entries]}}}. For "inter" with the entries
// {"type":"google","id":"A"} and {"type":"google","id":"B"}, kinds gets "inter" and units maps it
// to "A", as the loop stops at the first usable entry.
Placements ReadPlacements(const std::string& text) {
    Placements out;
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so ends in the warning below.
    const nlohmann::json config = nlohmann::json::parse(text, nullptr, false);
    if (!config.is_object() || !config.contains("ad") || !config["ad"].is_object()) {
        Log::Warning("JavaAdLayer: the local ad configuration is not an object with \"ad\"");
        return out;
    }
    auto& units = out.units;
    for (const auto& [kind, value] : config["ad"].items()) {
        // A kind of another shape is skipped without spoiling the rest.
        if (!value.is_object() || !value.contains("ad") || !value["ad"].is_array()) continue;
        if (!value["ad"].empty()) out.kinds.insert(kind);
        for (const auto& entry : value["ad"]) {
            if (!entry.is_object() || entry.value("type", "") != "google") continue;
            if (!entry.contains("id") || !entry["id"].is_string()) continue;
            units[kind] = entry["id"].get<std::string>();
            break;
        }
    }
    return out;
}

// Returns a strong reference that keeps the state alive for the caller, or null when no layer is
// in use.
std::shared_ptr<JavaAdLayer::State> LayerState() {
    std::lock_guard lock(g_stateMutex);
    return g_state.lock();
}

void RecordIn(JavaAdLayer::State& s, std::string call) {
    AndroidActivity* activity = AndroidActivity::Current();
    // Worked out before the lock is taken, as it needs nothing from the state. Without an activity
    // the call counts as off the interface thread.
    const bool ui = activity && activity->OnUiThread();
    std::lock_guard lock(s.mutex);
    s.calls.push_back({std::move(call), ui});
}

// Takes and releases the state's mutex by itself, which is why the entry points call it before
// locking. Without a layer the text is dropped.
void Record(const std::string& call) {
    if (auto s = LayerState()) RecordIn(*s, call);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// A kind's ad ran its course or failed: the mediation loads the next one,
// at once after a close, after a while after a failure.
void ReloadLater(double seconds, std::function<void()> reload) {
    // Without a network nothing is scheduled. The reload functions look the state up again when
    // they run, so one that comes due after the layer has gone does nothing.
    if (ads::AdNetwork* network = ads::AdNetwork::Current()) network->After(seconds, reload);
}

// Declared ahead because the loader and its reload function refer to each other.
void LoadInterstitialLocked(JavaAdLayer::State& s);

void ShowBannerView(bool show) {
    auto s = LayerState();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    // Without a banner the request is dropped; it is not kept for a later one.
    if (!s->banner) return;
    if (show) {
        s->banner->Show();
    } else {
        s->banner->Hide();
    }
}
void LoadRewardedLocked(JavaAdLayer::State& s);

void ReloadInterstitial() {
    auto s = LayerState();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    LoadInterstitialLocked(*s);
}

void ReloadRewarded() {
    auto s = LayerState();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    LoadRewardedLocked(*s);
}

// Copies the listener under the lock and returns it with the lock released, so the listener may
// call back into the layer without a deadlock. As it is fetched when an event fires, a listener
// set after the load still gets the later events.
std::shared_ptr<InterstitialAdListenerJava> InterListener() {
    auto s = LayerState();
    if (!s) return nullptr;
    std::lock_guard lock(s->mutex);
    return s->interListener;
}

std::shared_ptr<RewardedAdListenerJava> RewardListener() {
    auto s = LayerState();
    if (!s) return nullptr;
    std::lock_guard lock(s->mutex);
    return s->rewardListener;
}

std::shared_ptr<AdViewListener> BannerListener() {
    auto s = LayerState();
    if (!s) return nullptr;
    std::lock_guard lock(s->mutex);
    return s->bannerListener;
}

// The caller holds the state mutex. An ad that is ready is kept; otherwise a new object replaces
// the old one, since the unit is fixed at construction.
void LoadInterstitialLocked(JavaAdLayer::State& s) {
    if (s.interAd && (s.interAd->IsLoaded())) return;
    const JavaAd ad{"inter"};
    const std::string unit = s.unitIds.count("inter") ? s.unitIds["inter"] : kTestUnits.at("inter");
    ads::InterstitialAdEvents events;
    // The lambdas capture only values, not the state: they run later on the network's thread, when
    // the layer may be gone.
    events.loaded = [ad] {
        if (auto l = InterListener()) l->onSuccess(ad);
    };
    events.failedToLoad = [ad](const ads::AdError&) {
        if (auto l = InterListener()) l->onFailure(ad);
        ReloadLater(JavaAdLayer::kRetrySeconds, ReloadInterstitial);
    };
    events.opening = [ad, unit] {
        if (auto l = InterListener()) l->onShow(ad, "google", unit);
    };
    // Leaving the application is what counts as a click on an interstitial.
    events.leavingApplication = [ad] {
        if (auto l = InterListener()) l->onClick(ad);
    };
    // The reload is scheduled after onDismiss has returned, so the listener hears of the close
    // before anything about the next ad. It goes through the network even with no delay, which
    // keeps the loading out of this callback.
    events.closed = [ad] {
        if (auto l = InterListener()) l->onDismiss(ad);
        ReloadLater(0, ReloadInterstitial);
    };
    s.interAd = std::make_unique<ads::InterstitialAd>(unit, std::move(events));
    // An SDK exception ends here in the log, so it reaches neither the bridge's call nor the
    // network's thread when a reload runs there.
    try {
        s.interAd->LoadAd({});
    } catch (const ads::AdSdkError& e) {
        Log::Error(std::string("JavaAdLayer: ") + e.what());
    }
}

// Works as the interstitial loader does, under the caller's lock. The listener sees the placement
// "reward", while the configuration and the test units use the key "_rewarded"; the two must not
// be mixed up.
void LoadRewardedLocked(JavaAdLayer::State& s) {
    if (s.rewardAd && s.rewardAd->IsLoaded()) return;
    const JavaAd ad{"reward"};
    const std::string unit =
        s.unitIds.count("_rewarded") ? s.unitIds["_rewarded"] : kTestUnits.at("_rewarded");
    ads::RewardedAdEvents events;
    events.loaded = [ad] {
        if (auto l = RewardListener()) l->onSuccess(ad);
    };
    events.failedToLoad = [ad](const ads::AdError&) {
        if (auto l = RewardListener()) l->onFailure(ad);
        ReloadLater(JavaAdLayer::kRetrySeconds, ReloadRewarded);
    };
    events.opening = [ad, unit] {
        if (auto l = RewardListener()) l->onShow(ad, "google", unit);
    };
    events.earnedReward = [ad](const ads::Reward&) {
        if (auto l = RewardListener()) l->onFinishWithReward(ad);
    };
    // Shared by a close and a failed show: in both cases the ad is used up, the listener gets
    // onDismiss and the next ad is loaded. A failed show thus ends like a close, but without
    // onShow before it.
    const auto dismiss = [ad] {
        if (auto l = RewardListener()) l->onDismiss(ad);
        ReloadLater(0, ReloadRewarded);
    };
    events.closed = dismiss;
    events.failedToShow = [dismiss](const ads::AdError&) { dismiss(); };
    s.rewardAd = std::make_unique<ads::RewardedAd>(unit, std::move(events));
    try {
        s.rewardAd->LoadAd({});
    } catch (const ads::AdSdkError& e) {
        Log::Error(std::string("JavaAdLayer: ") + e.what());
    }
}

}  // namespace

// --- the layer ---------------------------------------------------------------------------------

JavaAdLayer::JavaAdLayer() : state_(std::make_shared<State>()) {}

// The order matters: first the layer is taken out of use, so that new callbacks find no state,
// then the ads are moved out under the lock, and last they are destroyed without it.
JavaAdLayer::~JavaAdLayer() {
    JavaAdLayer* self = this;
    // Both this and the check below leave another layer alone if it has been put in use meanwhile.
    g_layer.compare_exchange_strong(self, nullptr);
    {
        std::lock_guard lock(g_stateMutex);
        if (g_state.lock() == state_) g_state.reset();
    }
    std::unique_ptr<ads::InterstitialAd> inter;
    std::unique_ptr<ads::RewardedAd> reward;
    std::unique_ptr<ads::BannerView> banner;
    {
        std::lock_guard lock(state_->mutex);
        inter = std::move(state_->interAd);
        reward = std::move(state_->rewardAd);
        banner = std::move(state_->banner);
    }
    // Outside the lock: a callback under way may be waiting for it.
    for (ads::AdObject* ad : {static_cast<ads::AdObject*>(inter.get()),
                              static_cast<ads::AdObject*>(reward.get()),
                              static_cast<ads::AdObject*>(banner.get())}) {
        if (ad) ad->Destroy();
    }
}

JavaAdLayer* JavaAdLayer::Current() {
    return g_layer.load();
}

// The caller keeps ownership. Null leaves no layer in use: calls are then not logged, and queries
// return false or null. Switching layers does not destroy the ads of the previous one.
void JavaAdLayer::Use(JavaAdLayer* layer) {
    g_layer.store(layer);
    std::lock_guard lock(g_stateMutex);
    g_state = layer ? layer->state_ : nullptr;
}

// Returns a copy, so the caller can go through it while other threads add calls.
std::vector<JavaAdLayer::Call> JavaAdLayer::Calls() const {
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

std::vector<std::string> JavaAdLayer::CallTexts() const {
    std::vector<std::string> out;
    for (const Call& call : Calls())
        out.push_back(call.text);
    return out;
}

void JavaAdLayer::ClearCalls() {
    std::lock_guard lock(state_->mutex);
    state_->calls.clear();
}

bool JavaAdLayer::configured() const {
    std::lock_guard lock(state_->mutex);
    return state_->configured;
}

std::string JavaAdLayer::localConfig() const {
    std::lock_guard lock(state_->mutex);
    return state_->config;
}

std::string JavaAdLayer::host() const {
    std::lock_guard lock(state_->mutex);
    return state_->host;
}

// Uses the same fallback as the loaders. Before any configuration "inter" gives its test unit,
// while "reward" gives an empty string, because the rewarded key is "_rewarded".
std::string JavaAdLayer::UnitIdOf(const std::string& kind) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->unitIds.find(kind);
    if (it != state_->unitIds.end()) return it->second;
    auto test = kTestUnits.find(kind);
    return test == kTestUnits.end() ? std::string() : test->second;
}

// --- com.utility.ConfigUtility ------------------------------------------------------------------

ConfigUtility* ConfigUtility::getInstance() {
    Record("ConfigUtility.getInstance()");
    // The object has no data of its own; what initialize receives goes into the state of the layer
    // in use, so one instance serves successive layers.
    static ConfigUtility instance;
    return g_layer.load() ? &instance : nullptr;
}

void ConfigUtility::initialize(AndroidActivity* activity, const std::string& host,
                               const std::string& localConfig,
                               const std::vector<JavaObject>& parsers) {
    // Parsers of classes A and B are logged as "[A,B]"; the configuration text itself appears only
    // as the word config.
    std::string names;
    for (const JavaObject& parser : parsers)
        names += (names.empty() ? "" : ",") + parser.className;
    Record("ConfigUtility.initialize(" + std::string(activity ? "activity" : "null") + "," + host +
           ",config,[" + names + "])");
    auto s = LayerState();
    if (!s) return;
    // Parsed before locking, so other threads do not wait for it; the fields are then replaced
    // together under one lock. Ads already built keep their old unit.
    Placements placements = ReadPlacements(localConfig);
    std::lock_guard lock(s->mutex);
    // Set even when the text could not be read. No placement is filled then, so getInterstitialAd
    // returns null, while the loaders fall back to the test units.
    s->configured = true;
    s->config = localConfig;
    s->host = host;
    s->unitIds = std::move(placements.units);
    s->placements = std::move(placements.kinds);
}

// --- com.utility.ad.AdManager ---------------------------------------------------------------------

void JavaAdManager::setPreferedBannerSize(int size) {
    Record("AdManager.setPreferedBannerSize(" + std::to_string(size) + ")");
    if (auto s = LayerState()) {
        std::lock_guard lock(s->mutex);
        // Read only when a banner is built; one that exists keeps its size.
        s->bannerSize = size;
    }
}

std::shared_ptr<JavaInterstitial> JavaAdManager::getInterstitialAd(const std::string& placement) {
    Record("AdManager.getInterstitialAd(" + placement + ")");
    auto s = LayerState();
    if (!s) return nullptr;
    std::lock_guard lock(s->mutex);
    // Only a placement that the configuration fills has an interstitial object.
    if (!s->configured || !s->placements.count(placement)) return nullptr;
    // Built with new because make_shared cannot reach the private constructor; this class can, as
    // a friend. The object is made once and then reused.
    if (!s->inter) s->inter = std::shared_ptr<JavaInterstitial>(new JavaInterstitial(placement));
    return s->inter;
}

// The lifecycle calls from here to onOritationChange only write to the log. Their activity
// argument is not looked at, so the text says "activity" for null too.
void JavaAdManager::onCreate(AndroidActivity*) {
    Record("AdManager.onCreate(activity)");
}
void JavaAdManager::onStart(AndroidActivity*) {
    Record("AdManager.onStart(activity)");
}
void JavaAdManager::onResume(AndroidActivity*) {
    Record("AdManager.onResume(activity)");
}
void JavaAdManager::onPause(AndroidActivity*) {
    Record("AdManager.onPause(activity)");
}
void JavaAdManager::onStop(AndroidActivity*) {
    Record("AdManager.onStop(activity)");
}
void JavaAdManager::onDestroy(AndroidActivity*) {
    Record("AdManager.onDestroy(activity)");
}

void JavaAdManager::onOritationChange(int orientation) {
    Record("AdManager.onOritationChange(" + std::to_string(orientation) + ")");
}

// The arguments are only logged; the layer's one interstitial is shown whatever they name. False
// means that no ad was ready and nothing was started.
bool JavaAdManager::showInterAd(const std::string& placement, int placeId) {
    Record("AdManager.showInterAd(" + placement + "," + std::to_string(placeId) + ")");
    auto s = LayerState();
    if (!s) return false;
    std::lock_guard lock(s->mutex);
    if (!s->interAd || !s->interAd->IsLoaded()) return false;
    s->interAd->Show();
    return true;
}

void JavaAdManager::loadRewardAd(std::shared_ptr<RewardedAdListenerJava> listener) {
    Record("AdManager.loadRewardAd(listener)");
    auto s = LayerState();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    // Stored under the same lock as the load, so the new ad's first event already finds this
    // listener.
    s->rewardListener = std::move(listener);
    LoadRewardedLocked(*s);
}

bool JavaAdManager::isRewardAdLoaded() {
    Record("AdManager.isRewardAdLoaded()");
    auto s = LayerState();
    if (!s) return false;
    std::lock_guard lock(s->mutex);
    return s->rewardAd && s->rewardAd->IsLoaded();
}

// True means that the show was asked for, not that the ad opened; a show that fails is reported
// later through onDismiss.
bool JavaAdManager::showReward() {
    Record("AdManager.showReward()");
    auto s = LayerState();
    if (!s) return false;
    std::lock_guard lock(s->mutex);
    if (!s->rewardAd || !s->rewardAd->IsLoaded()) return false;
    s->rewardAd->Show();
    return true;
}

// --- the interstitial object ----------------------------------------------------------------------

void JavaInterstitial::load(std::shared_ptr<InterstitialAdListenerJava> listener) {
    Record("Interstitial(" + placement_ + ").load(listener)");
    auto s = LayerState();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    s->interListener = std::move(listener);
    LoadInterstitialLocked(*s);
}

bool JavaInterstitial::isLoaded() {
    Record("Interstitial(" + placement_ + ").isLoaded()");
    auto s = LayerState();
    if (!s) return false;
    std::lock_guard lock(s->mutex);
    return s->interAd && s->interAd->IsLoaded();
}

// --- the banner view --------------------------------------------------------------------------------

AdViewClient::AdViewClient(const std::string& placement, AndroidActivity* activity, int mode)
    : placement_(placement) {
    // The activity and the mode are only logged. The banner itself is built by load.
    Record("new AdViewClient(" + placement + "," + (activity ? "activity" : "null") + "," +
           std::to_string(mode) + ")");
}

// Leaves the banner alone, since it belongs to the layer's state; destroy takes it down.
AdViewClient::~AdViewClient() = default;

void AdViewClient::setPosition(int position) {
    Record("AdViewClient.setPosition(" + std::to_string(position) + ")");
    auto s = LayerState();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    // Kept for a banner built later, and applied at once to one that exists.
    s->bannerPosition = position;
    if (s->banner) {
        s->banner->SetPosition(position == 1 ? ads::AdPosition::Top : ads::AdPosition::Bottom);
    }
}

void AdViewClient::load(std::shared_ptr<AdViewListener> listener) {
    Record("AdViewClient.load(listener)");
    auto s = LayerState();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    s->bannerListener = std::move(listener);
    // There is one banner per layer: a further load only changes the listener.
    if (s->banner) return;
    const JavaAd ad{placement_};
    ads::BannerViewEvents events;
    events.loaded = [ad] {
        if (auto l = BannerListener()) l->onSuccess(ad);
    };
    events.failedToLoad = [ad](const ads::AdError&) {
        if (auto l = BannerListener()) l->onFailure(ad);
    };
    // For a banner, opening means that the player tapped it, so it is reported as a click.
    events.opening = [ad] {
        if (auto l = BannerListener()) l->onClick(ad);
    };
    const std::string unit =
        s->unitIds.count("banner") ? s->unitIds["banner"] : kTestUnits.at("banner");
    s->banner = std::make_unique<ads::BannerView>(
        unit, ads::AdSize::FullWidth(s->bannerSize == 3 ? 90 : 50),
        s->bannerPosition == 1 ? ads::AdPosition::Top : ads::AdPosition::Bottom, std::move(events));
    try {
        s->banner->LoadAd({});
    } catch (const ads::AdSdkError& e) {
        Log::Error(std::string("JavaAdLayer: ") + e.what());
    }
}

void AdViewClient::setVisibility(bool show) {
    Record("AdViewClient.setVisibility(" + Bool(show) + ")");
    ShowBannerView(show);
}

// The autopause flag is only logged; the effect is that of the call with one argument.
void AdViewClient::setVisibility(bool show, bool autopause) {
    Record("AdViewClient.setVisibility(" + Bool(show) + "," + Bool(autopause) + ")");
    ShowBannerView(show);
}

bool AdViewClient::isLoaded() {
    Record("AdViewClient.isLoaded()");
    auto s = LayerState();
    if (!s) return false;
    std::lock_guard lock(s->mutex);
    return s->banner && s->banner->IsLoaded();
}

void AdViewClient::destroy() {
    Record("AdViewClient.destroy()");
    auto s = LayerState();
    if (!s) return;
    std::unique_ptr<ads::BannerView> banner;
    {
        std::lock_guard lock(s->mutex);
        // Moved out under the lock and destroyed after it, for the reason given in the layer's
        // destructor. The empty slot lets a later load build a new banner.
        banner = std::move(s->banner);
    }
    if (banner) banner->Destroy();
}

}  // namespace engine::android
