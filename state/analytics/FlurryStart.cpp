/*
 * Picks the analytics key while the object is constructed and opens the session with it in Start.
 * A stored key wins only if it has the right form; otherwise the built-in one is used.
 */
#include "state/analytics/FlurryStart.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr size_t kApiKeyLength = 20;
}

// The key is const and chosen once, so a setting changed later has no effect on this object.
FlurryStart::FlurryStart() : FLURRY_API_KEY(ChooseApiKey()) {}

bool FlurryStart::IsApiKeyForm(std::string_view key) {
    // The length is tested first, so an empty text fails here although all_of would accept it.
    return key.size() == kApiKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

std::string FlurryStart::ChooseApiKey() {
    if (!engine::PlayerPrefs::HasKey(kApiKeySetting)) return kBuiltInApiKey;
    std::string stored = engine::PlayerPrefs::GetString(kApiKeySetting);
    if (IsApiKeyForm(stored)) return stored;
    // The warning names the setting but leaves out the rejected value.
    engine::Log::Warning(std::string("Analytics: the setting ") + kApiKeySetting +
                         " is not an API key; using the built-in key");
    return kBuiltInApiKey;
}

void FlurryStart::Start() {
    engine::AnalyticsStartOptions options;
    options.crashReporting = true;
    options.logging = true;
    options.logLevel = engine::AnalyticsLogLevel::Verbose;
    engine::AnalyticsSink::Start(FLURRY_API_KEY, options);
}
