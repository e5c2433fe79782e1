/*
 * Reduces a locale text to its language part, taking it from the setting or, when that is empty,
 * from the environment.
 */
#include "platform/device/AndroidLocale.h"

#include "platform/device/SystemLanguage.h"

namespace engine {

std::string DefaultLocaleLanguage(std::string_view setting, const EnvironmentReader& env) {
    if (!setting.empty()) return LocaleLanguagePart(setting);
    return LocaleLanguagePart(env(kAndroidLocaleVariable));
}

}  // namespace engine
