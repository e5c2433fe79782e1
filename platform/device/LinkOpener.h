#pragma once
// Opening links from the game: through the world's link opener (ILinkOpener)
// when it has one, otherwise with the desktop's handler (UrlOpener), which
// takes only http, https and mailto links and never goes through a shell.
// True when the link was handed over.
#include <string>

#include "platform/device/UrlOpener.h"

namespace engine {

class World;

bool OpenLink(World* world, const std::string& url);
// "mailto:" with the recipients, the subject and the body, each escaped.
bool OpenMailDraft(World* world, const MailDraft& draft);

}  // namespace engine
