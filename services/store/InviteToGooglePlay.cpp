/*
 * Composes the store link from settings and the package name, and opens it from the rating flow.
 */
#include "services/store/InviteToGooglePlay.h"

#include "platform/device/UrlEscape.h"
#include "platform/engine/World.h"
#include "platform/net/SecureOrLoopbackUrl.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/store/PlayerPrefs.h"
#include "services/app/IApplicationPause.h"

namespace {

// The fallback passed to GetString covers a missing key; the second check covers a setting stored
// as an empty text.
std::string Setting(const char* key, const char* fallback) {
    std::string value = engine::PlayerPrefs::GetString(key, fallback);
    return value.empty() ? fallback : value;
}

}  // namespace

std::string InviteToGooglePlay::StoreLink(const std::string& packageName, bool storeAppInstalled) {
    const std::string package = engine::UrlEscape(packageName);
    if (storeAppInstalled) return Setting(kAppLinkSettingKey, kDefaultAppLink) + package;
    return engine::ServerBaseAddress(Setting(kWebAddressSettingKey, kDefaultWebAddress)) +
           kWebDetailsPath + package;
}

void InviteToGooglePlay::rtUs() {
    using engine::android::CurrentActivity;
    if (!CurrentActivity::Present()) return;
    engine::World* world = engine::World::Current();
    // Has to come before startActivity, since opening the page is what brings on the pause.
    if (IApplicationPause* pause = world ? world->Find<IApplicationPause>() : nullptr) {
        pause->MarkNextPauseAsOwn();
    }
    const std::string link = StoreLink(CurrentActivity::getPackageName(),
                                       CurrentActivity::IsPackageInstalled(kStorePackage));
    CurrentActivity::startActivity({engine::android::kActionView, link});
    // Records that the page was requested, not that the player left a rating.
    engine::PlayerPrefs::SetInt(kRatedKey, 1);
    engine::PlayerPrefs::Save();
}
