#include "platform/text/UnicodeLocale.h"

#include "platform/engine/Log.h"

namespace engine {
namespace {

locale_t Create() {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        const locale_t locale = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0));
        if (locale) return locale;
    }
    Log::Warning("Text: no UTF-8 locale found; upper case and letter tests use ASCII rules");
    return static_cast<locale_t>(0);
}

}  // namespace

locale_t UnicodeLocale::Get() {
    // Kept for the life of the process, so that text helpers stay usable from
    // the destructors of other statics.
    static const locale_t locale = Create();
    return locale;
}

}  // namespace engine
