/*
 * Stores accepted links in memory and reports success as if they had been opened; refused ones
 * leave the list unchanged.
 */
#include "platform/device/LinkRecorder.h"

#include "platform/device/UrlOpener.h"
#include "platform/engine/Log.h"

namespace engine {

bool LinkRecorder::OpenLink(const std::string& url) {
    if (!UrlOpener::IsAllowed(url)) {
        Log::Warning(
            "Device: refused to keep a link that is not a well-formed http, https or "
            "mailto address");
        return false;
    }
    links_.push_back(url);
    // Without a '?' find gives npos, and substr then keeps the whole link.
    Log::Info("Device: link kept, not opened: " + url.substr(0, url.find('?')));
    return true;
}

}  // namespace engine
