#pragma once
// The device's system language as an English name ("German", "English",
// "Unknown"), taken on a desktop from the process locale.
#include <string>
#include <string_view>

#include "platform/device/Environment.h"

namespace engine {

// The lower-case language part of a locale name: "de_DE.UTF-8" -> "de",
// "pt-BR" -> "pt"; empty when it does not start with 2 to 8 ASCII letters.
std::string LocaleLanguagePart(std::string_view locale);

// The language name of a locale name; "Unknown" for "C", "POSIX", empty or
// unlisted languages.
std::string SystemLanguageFromLocale(std::string_view locale);

// The locale that decides the language of messages: the first set of
// LC_ALL, LC_MESSAGES and LANG.
std::string ProcessLocaleName(const EnvironmentReader& env = ReadProcessEnvironment);

std::string SystemLanguageName(const EnvironmentReader& env = ReadProcessEnvironment);

}  // namespace engine
