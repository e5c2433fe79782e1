#pragma once
// Seams to the parts of the game that the shell and the interface root call
// but that are built elsewhere later: the ad manager and ad policy, the local
// reminders, the player-data sync and the play screen's tool events. Each
// hook is empty until its owner fills it when its object is created; an
// empty hook does nothing (the getters answer "no banner", height 0). A
// world's teardown empties them again.
#include <functional>

struct ShellServices {
    // AdManager.hideVideoBtn / AdManager.showRewardAd
    static inline std::function<void()> hideVideoBtn;
    static inline std::function<void()> showRewardAd;
    // AdController.TryShowPauseAD / AdController.ResetBannerPosition
    static inline std::function<void()> TryShowPauseAD;
    static inline std::function<void()> ResetBannerPosition;
    // AdController.ShouldShowBannerAD / AdManager.UIBannerAdHeight
    static inline std::function<bool()> ShouldShowBannerAD;
    static inline std::function<float()> UIBannerAdHeight;
    // AccessAndroidNotification.SendNotice / CancelNotification
    static inline std::function<void()> SendNotice;
    static inline std::function<void()> CancelNotification;
    // FacebookModel.SynchronizeData (only while the sync object exists)
    static inline std::function<void()> SynchronizeData;
    // The shop popup's static showNormalView (IAPViewController).
    static inline std::function<void(bool)> SetShopShowNormalView;

    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static bool BannerDue() { return ShouldShowBannerAD ? ShouldShowBannerAD() : false; }
    static float BannerHeight() { return UIBannerAdHeight ? UIBannerAdHeight() : 0.0f; }

    // Registers the teardown reset (idempotent).
    static void EnsureResetRegistered();
};
