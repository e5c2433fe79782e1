#pragma once
// Keeps the links that the game would open, in order, instead of opening
// them: the link opener of headless runs and tests. It accepts and refuses
// exactly what the desktop's handler does (UrlOpener::IsAllowed), and logs
// each link it keeps without its query, which may carry a mail's text.
#include <string>
#include <vector>

#include "platform/device/ILinkOpener.h"

namespace engine {

class LinkRecorder : public ILinkOpener {
  public:
    bool OpenLink(const std::string& url) override;

    const std::vector<std::string>& links() const { return links_; }

  private:
    std::vector<std::string> links_;
};

}  // namespace engine
