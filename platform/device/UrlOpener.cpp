/*
 * Checks a link, then passes it to the current launcher, which by default starts xdg-open as a
 * separate process. The check always comes before the launcher, so a replacement sees only
 * accepted links. The launcher sits in a mutex-guarded slot and is copied out before the call.
 * Success means that the handler started; how it ended is learned later by a background thread,
 * which can only log it. Mail drafts are turned into a mailto link first and take the same path.
 */
#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/device/UrlEscape.h"
#include "platform/engine/Log.h"

// POSIX leaves this declaration to the program; passing it on gives the handler our environment,
// which holds the desktop session's variables.
extern char** environ;

namespace engine {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool HasSpaceOrControl(std::string_view url) {
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so unescaped UTF-8 in a link is accepted.
        if (byte <= 0x20 || byte == 0x7F) return true;
    }
    return false;
}

bool HasHostAfter(std::string_view url, size_t schemeLength) {
    std::string_view rest = url.substr(schemeLength);
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

// Waits for the handler in the background so that it leaves no zombie.
void ReapLater(pid_t pid) {
    // Detached because the handler may run for a long time and the caller must not wait for it.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so that case is tried again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Warning("Device: xdg-open ended with status " +
                         std::to_string(WEXITSTATUS(status)));
        }
    }).detach();
}

// The handler reads nothing from us and inherits none of our files.
class SpawnActions {
  public:
    SpawnActions() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 34)
        // Closes every descriptor from 3 up in the child, leaving it standard output and error;
        // the call exists only from glibc 2.34 on.
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
#endif
    }
    ~SpawnActions() {
        posix_spawn_file_actions_destroy(&actions_);
    }
    // The actions object must be destroyed exactly once, so it is not copied.
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    const posix_spawn_file_actions_t* get() const {
        return &actions_;
    }

  private:
    posix_spawn_file_actions_t actions_;
};

bool SpawnXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    // argv takes pointers to writable text, hence the local copies; they only need to live until
    // the spawn call returns.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    SpawnActions actions;
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv, environ);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (error != 0) {
        Log::Warning(std::string("Device: cannot start xdg-open (") + std::strerror(error) + ")");
        return false;
    }
    ReapLater(pid);
    return true;
}

struct LauncherSlot {
    std::mutex mutex;
    UrlOpener::Launcher launcher = SpawnXdgOpen;
};

LauncherSlot& Slot() {
    static LauncherSlot slot;
    return slot;
}

// Returns a copy so that the lock is free while the launcher runs; a launcher may then call
// SetLauncher without a deadlock.
UrlOpener::Launcher CurrentLauncher() {
    LauncherSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    return slot.launcher;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (HasSpaceOrControl(url)) return false;
    if (StartsWithNoCase(url, "https://")) return HasHostAfter(url, 8);
    if (StartsWithNoCase(url, "http://")) return HasHostAfter(url, 7);
    // More than the 7 characters of "mailto:" must be there, so the bare scheme is refused.
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning(
            "Device: refused to open a link that is not a well-formed http, https or "
            "mailto address");
        return false;
    }
    return CurrentLauncher()(url);
}

bool UrlOpener::OpenMailDraft(const MailDraft& draft) {
    return Open(MailtoUrl(draft));
}

std::string UrlOpener::MailtoUrl(const MailDraft& draft) {
    std::string url = "mailto:";
    for (size_t i = 0; i < draft.to.size(); ++i) {
        if (i > 0) url += ',';
        url += UrlEscape(draft.to[i], "@");
    }
    url += "?subject=" + UrlEscape(draft.subject);
    url += "&body=" + UrlEscape(draft.body);
    return url;
}

UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) {
    LauncherSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    Launcher previous = std::move(slot.launcher);
    // An empty function is swapped for the default here, so the slot always holds something
    // callable. The old launcher is returned so that a caller can put it back.
    slot.launcher = launcher ? std::move(launcher) : Launcher(SpawnXdgOpen);
    return previous;
}

}  // namespace engine
