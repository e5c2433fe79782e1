#pragma once
// Stand-in for the phone's default locale language (java.util.Locale's
// getDefault().getLanguage()): a setting when given, otherwise the variable
// TESSALY_ANDROID_LOCALE ("ur", "ur_PK").
#include <string>
#include <string_view>

#include "platform/device/Environment.h"

namespace engine {

constexpr const char* kAndroidLocaleVariable = "TESSALY_ANDROID_LOCALE";

// The lower-case language code ("ur"); the empty text when neither source
// holds a language code.
std::string DefaultLocaleLanguage(std::string_view setting = {},
                                  const EnvironmentReader& env = ReadProcessEnvironment);

}  // namespace engine
