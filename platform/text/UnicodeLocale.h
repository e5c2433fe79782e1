#pragma once
// The process-wide UTF-8 character-type locale that the text helpers use for
// Unicode case mapping and classification. It is created once, never replaces
// the process locale, and is safe to use from any thread.
#include <locale.h>

namespace engine {

class UnicodeLocale {
  public:
    // The UTF-8 locale, or (locale_t)0 when the system has none; in that case
    // the text helpers fall back to ASCII rules and a warning is logged once.
    static locale_t Get();
};

}  // namespace engine
