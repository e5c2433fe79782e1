/*
 * Hands a link to the world's opener if there is one and to the desktop otherwise, also for a null
 * world.
 */
#include "platform/device/LinkOpener.h"

#include "platform/device/ILinkOpener.h"
#include "platform/engine/World.h"

namespace engine {

bool OpenLink(World* world, const std::string& url) {
    if (ILinkOpener* opener = world ? world->Find<ILinkOpener>() : nullptr) {
        return opener->OpenLink(url);
    }
    return UrlOpener::Open(url);
}

bool OpenMailDraft(World* world, const MailDraft& draft) {
    // Goes through OpenLink above so that a world's opener receives mail drafts too.
    return OpenLink(world, UrlOpener::MailtoUrl(draft));
}

}  // namespace engine
