/*
 * Decides when ads are due and hands the showing to AdManager. The banner is tried from a timer
 * and from unlock changes, with didShowBannerAd letting one attempt through. Interstitials go
 * through level and time checks against values in GUIPlayerPrefs, and StoreShow renews those
 * values after a show has started, so each show sets the wait for the next.
 */
#include "services/ads/AdController.h"

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/text/NumberText.h"
#include "services/ads/AdManager.h"
#include "state/app/GUIEventHandler.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

using GUI::DevPackage::GUIPlayerPrefs;

void AdController::Awake() {
    SingleInstance<AdController>::Awake();
    world().Provide<IAdPolicy>(this);
}

void AdController::Start() {
    Invoke("TryShowBannerAd", kBannerDelay, [this] { TryShowBannerAd(); });
    if (GameData* data = GameData::Instance) {
        data->onUnlockLevelChange.Add(this, [this] { TryShowBannerAd(); });
    }
}

bool AdController::ShouldShowBannerAD() {
    GameConfig* config = GameConfig::Instance;
    GameData* data = GameData::Instance;
    if (!config || !data) return false;
    // Strictly greater: with afterLevel 5 the banner is first due at unlocked level 6, whereas the
    // interstitial check below already passes at its own threshold.
    return data->UnlockLevel() > config->BannerAds.afterLevel;
}

void AdController::TryShowBannerAd() {
    if (!ShouldShowBannerAD() || didShowBannerAd) return;
    // Set before the calls below, so a trigger arriving during them does not ask for the banner
    // twice.
    didShowBannerAd = true;
    if (GUIEventHandler* hub = GUIEventHandler::Instance) hub->BannerADAboutToShow();
    if (AdManager* manager = AdManager::Instance) manager->TryDisplayBannerAd();
}

void AdController::ResetBannerPosition() {
    if (!ShouldShowBannerAD()) return;
    if (AdManager* manager = AdManager::Instance) {
        manager->StartBannerReposition(AdManager::kRepositionDelay);
    }
}

bool AdController::ShouldShowInterstitalAD() {
    GameConfig* config = GameConfig::Instance;
    GameData* data = GameData::Instance;
    if (!config || !data) return false;
    const FullAdsConfig& rule = config->FullAds;
    if (data->UnlockLevel() < rule.afterLevel) {
        engine::Log::Info("ShouldShowInterstitalAD:afterLevel");
        return false;
    }
    const int order = data->LastPlayingLevelOrder();
    // With everyLevel 3 and the last show at level 10, level 12 is refused (2 < 3) and level 13
    // passes. Without a stored level the count starts from 1. From afterleveleveryone on, this gap
    // no longer matters and only the time check is left.
    if (order < rule.afterleveleveryone &&
        order - GUIPlayerPrefs::GetInt(kLastShowLevelKey, 1) < rule.everyLevel) {
        engine::Log::Info("ShouldShowInterstitalAD:every2");
        return false;
    }
    if (!GUIPlayerPrefs::HasKey(kLastShowTimeKey)) return true;
    const engine::DateTime now = engine::Clock::Now();
    // The fallback is now, which gives zero seconds and so reads as a show that has just happened.
    const double t = now.TotalSecondsSince(GUIPlayerPrefs::GetDate(kLastShowTimeKey, now));
    if (t >= rule.timeRestrict) return true;
    engine::Log::Info("ShouldShowInterstitalAD:time-" + engine::NumberText::ToText(t) + "-" +
                      std::to_string(rule.timeRestrict));
    return false;
}

void AdController::StoreShow() {
    GUIPlayerPrefs::SetDate(kLastShowTimeKey, engine::Clock::Now());
    if (GameData* data = GameData::Instance) {
        GUIPlayerPrefs::SetInt(kLastShowLevelKey, data->LastPlayingLevelOrder());
    }
}

void AdController::TryShowInterstitalAD() {
    if (!ShouldShowInterstitalAD()) return;
    engine::Log::Info("TryShowInterstitalAD:before");
    AdManager* manager = AdManager::Instance;
    if (!manager || !manager->isInterstitialADReady()) return;
    engine::Log::Info("TryShowInterstitalAD:ready");
    // Only a started show is stored; a failed start leaves the level and time limits as they were.
    if (manager->showInterstitialAd()) StoreShow();
}

void AdController::TryShowPauseAD() {
    AdManager* manager = AdManager::Instance;
    // The level and time rules are not asked here, but a started show is stored and so delays the
    // next interstitial after a level.
    if (!manager || !manager->isInterstitialADReady()) return;
    if (manager->showInterstitialAd()) StoreShow();
}

bool AdController::rewardVideoReady() {
    AdManager* manager = AdManager::Instance;
    return manager && manager->isRewardADReady();
}

void AdController::TryShowRewardVideo() {
    // rewardVideoReady has already checked that Instance is set.
    if (rewardVideoReady()) AdManager::Instance->showRewardAd();
}
