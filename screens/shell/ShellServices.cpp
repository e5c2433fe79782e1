/*
 * Registers a reset that empties the service hooks, so callables set for one world are not kept
 * for the next.
 */
#include "screens/shell/ShellServices.h"

#include "platform/engine/ResetRegistry.h"

void ShellServices::EnsureResetRegistered() {
    // The local static is initialised on the first call only, so repeated calls add no second
    // reset.
    static const bool registered = engine::ResetRegistry::Add("ShellServices", [] {
        hideVideoBtn = nullptr;
        showRewardAd = nullptr;
        TryShowPauseAD = nullptr;
        ResetBannerPosition = nullptr;
        ShouldShowBannerAD = nullptr;
        UIBannerAdHeight = nullptr;
        SendNotice = nullptr;
        CancelNotification = nullptr;
        SynchronizeData = nullptr;
        SetShopShowNormalView = nullptr;
    });
    (void)registered;
}
