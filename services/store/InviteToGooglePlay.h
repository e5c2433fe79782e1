#pragma once
// The game's page in the phone's app store (the rating dialog sends players
// there). rtUs() does nothing when the game does not run on the phone;
// otherwise it marks the coming pause as the game's own (no pause
// interstitial when the player comes back), opens the store app's details
// page for the game when the store app is installed, or else the store's web
// page ("<store web address>/store/apps/details?id=<package>") in the
// browser, and stores "rted" = 1 (saved to disk at once).
//
// Both addresses are settings: "store_web_address" (default the store's
// site) and "store_app_link" (the store app's link up to the package name).
// A component of the main scene's services, so that a button can call
// GoToGooglePlayRt.
#include <string>

#include "platform/engine/Component.h"

class InviteToGooglePlay : public engine::Component {
  public:
    static constexpr const char* kStorePackage = "com.android.vending";
    static constexpr const char* kWebAddressSettingKey = "store_web_address";
    static constexpr const char* kDefaultWebAddress = "https://play.google.com";
    static constexpr const char* kAppLinkSettingKey = "store_app_link";
    static constexpr const char* kDefaultAppLink = "market://details?id=";
    static constexpr const char* kWebDetailsPath = "/store/apps/details?id=";
    static constexpr const char* kRatedKey = "rted";

    static void rtUs();
    void GoToGooglePlayRt() { rtUs(); }

    // The link rtUs opens for `packageName`.
    static std::string StoreLink(const std::string& packageName, bool storeAppInstalled);
};
