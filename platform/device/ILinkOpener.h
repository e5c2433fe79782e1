#pragma once
// Opens a link outside the game (a web page in the browser, a mail draft in
// the mail program): a world service. The window game has none and opens
// links with the desktop's handler (UrlOpener); headless runs and tests
// provide a LinkRecorder, which keeps the links instead of opening them.
// True when the link was handed over.
#include <string>

namespace engine {

class ILinkOpener {
  public:
    virtual ~ILinkOpener() = default;
    virtual bool OpenLink(const std::string& url) = 0;
};

}  // namespace engine
