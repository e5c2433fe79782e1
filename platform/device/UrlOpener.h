#pragma once
// Opens a web address or a mail draft with the desktop's handler. Only
// http, https and mailto links are accepted; the link is handed to
// "xdg-open" as one argument, never through a shell. Tests replace the
// launcher with a recorder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MailDraft {
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

class UrlOpener {
  public:
    // Starts the handler for an accepted link; true when it was started.
    using Launcher = std::function<bool(const std::string& url)>;

    // Refuses (false, with a logged warning) anything but an http or https
    // address with a host, or a mailto link, and links holding spaces or
    // control characters.
    static bool Open(const std::string& url);
    static bool OpenMailDraft(const MailDraft& draft);

    static bool IsAllowed(std::string_view url);
    // "mailto:" + recipients + "?subject=...&body=...", each part escaped.
    static std::string MailtoUrl(const MailDraft& draft);

    // Replaces the launcher; an empty one restores xdg-open. Returns the
    // previous launcher.
    static Launcher SetLauncher(Launcher launcher);
};

}  // namespace engine
