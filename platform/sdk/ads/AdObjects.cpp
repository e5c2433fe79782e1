// The SDK's three ad objects over the network's slots.
#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdNetworkCore.h"
#include "platform/sdk/ads/BannerView.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/RewardedAd.h"

namespace engine::ads {
namespace {

// Moves the handlers an interstitial has into the callback set that all three ad kinds share.
// Fields without a counterpart, such as earnedReward, stay as AdCallbacks initialises them.
detail::AdCallbacks Callbacks(InterstitialAdEvents e) {
    detail::AdCallbacks c;
    c.loaded = std::move(e.loaded);
    c.failedToLoad = std::move(e.failedToLoad);
    c.opening = std::move(e.opening);
    c.closed = std::move(e.closed);
    c.leavingApplication = std::move(e.leavingApplication);
    return c;
}

detail::AdCallbacks Callbacks(RewardedAdEvents e) {
    detail::AdCallbacks c;
    c.loaded = std::move(e.loaded);
    c.failedToLoad = std::move(e.failedToLoad);
    c.opening = std::move(e.opening);
    c.failedToShow = std::move(e.failedToShow);
    c.earnedReward = std::move(e.earnedReward);
    c.closed = std::move(e.closed);
    return c;
}

detail::AdCallbacks Callbacks(BannerViewEvents e) {
    detail::AdCallbacks c;
    c.loaded = std::move(e.loaded);
    c.failedToLoad = std::move(e.failedToLoad);
    c.opening = std::move(e.opening);
    return c;
}

}  // namespace

InterstitialAd::InterstitialAd(std::string adUnitId, InterstitialAdEvents events)
    : AdObject(AdKind::Interstitial, std::move(adUnitId), Callbacks(std::move(events))) {}

void InterstitialAd::LoadAd(const AdRequest&) {
    Load();
}

void InterstitialAd::Show() {
    // The locked pointer keeps the network core alive for the length of the call. With no network
    // the show is dropped silently, whereas Load logs a warning.
    if (auto network = Network()) network->Show(slot_);
}

RewardedAd::RewardedAd(std::string adUnitId, RewardedAdEvents events)
    : AdObject(AdKind::Rewarded, std::move(adUnitId), Callbacks(std::move(events))) {}

void RewardedAd::LoadAd(const AdRequest&) {
    Load();
}

void RewardedAd::Show() {
    if (auto network = Network()) network->Show(slot_);
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position,
                       BannerViewEvents events)
    : AdObject(AdKind::Banner, std::move(adUnitId), Callbacks(std::move(events))) {
    // The base constructor has already made slot_, so the size and position reach the network
    // before the caller can ask for a load. Without a network both are dropped, as the view keeps
    // no copy.
    if (auto network = Network()) {
        network->SetBannerSize(slot_, size);
        network->SetBannerPosition(slot_, position);
    }
}

void BannerView::LoadAd(const AdRequest&) {
    Load();
}

void BannerView::Show() {
    // Show and Hide use the same network call with opposite flags; neither starts a load.
    if (auto network = Network()) network->SetBannerVisible(slot_, true);
}

void BannerView::Hide() {
    if (auto network = Network()) network->SetBannerVisible(slot_, false);
}

void BannerView::SetPosition(AdPosition position) {
    // Only the position can change later; the size is fixed by the constructor.
    if (auto network = Network()) network->SetBannerPosition(slot_, position);
}

}  // namespace engine::ads
