/*
 * Loads the ALSA library by name at run time and installs a handler that turns its printf-style
 * messages into engine log lines.
 */
#include "platform/audio/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// The form of ALSA's error handler (snd_lib_error_handler_t).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// Messages longer than 511 characters are cut; the function name and error code are added only
// when given.
void ToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char message[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(message, sizeof message, fmt ? fmt : "", args);
    va_end(args);
    std::string text = "ALSA: ";
    text += message;
    if (function) text += std::string(" (") + function + ")";
    if (err != 0) text += " error " + std::to_string(err);
    (void)file;
    (void)line;
    Log::Info(text);
}

}  // namespace

void RouteAlsaMessagesToLog() {
    // The static initialiser makes the setup run once, however often this is called. The library
    // handle is never closed, so the installed handler stays in place.
    static const bool routed = [] {
        // The same library instance that SDL loads later by the same name.
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!library) return false;
        auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
        return set && set(&ToLog) == 0;
    }();
    (void)routed;
}

}  // namespace engine
