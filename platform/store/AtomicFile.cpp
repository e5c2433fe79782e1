/*
 * Reads whole files, replaces a file so that readers see either the old or the new content, and
 * moves a file aside under a free name. Replacing writes and syncs a temporary file, renames it
 * over the target and then syncs the folder, in that order, so the new name never points to
 * content that has not been synced. Errors come back as a false or empty result, with a text where
 * the caller passes a string for it.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

constexpr int kMaxAsideAttempts = 1000;

bool Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return false;
}

std::string SystemError(const std::string& what, const std::filesystem::path& path, int code) {
    return what + " " + path.string() + ": " + std::strerror(code);
}

// One write may take only part: if 4 of 10 bytes go out, the next round sends 6 from offset 4. A
// result of 0 counts as failure, or the loop might never end.
bool WriteAll(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
    return buffer;
}

// Moves a file to a new name without ever replacing a file already there.
// Returns 0, EEXIST when the name is taken, or another errno.
int MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // link fails when the new name exists, so the check and the claim are a single step.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // Folders without hard links: check the name, then rename.
    std::error_code error;
    // If the check itself fails, the name counts as taken rather than risk replacing a file.
    if (std::filesystem::exists(to, error) || error) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

// An empty file gives an empty string; only a failure gives nullopt.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        if (got == 0) {
            if (::close(fd) != 0) return std::nullopt;
            return out;
        }
        out.append(buffer, static_cast<size_t>(got));
    }
    // close may change errno, so the read's error is saved and put back for the caller.
    const int code = errno;
    ::close(fd);
    errno = code;
    return std::nullopt;
}

bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, SystemError("cannot open folder", target, errno));
    const int result = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    // EINVAL means that the file system cannot sync a folder, which is accepted.
    if (result != 0 && code != EINVAL) {
        return Fail(error, SystemError("cannot sync folder", target, code));
    }
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text,
                           std::string* error, unsigned mode) {
    if (path.empty()) return Fail(error, "no file name");
    std::filesystem::path temporary = path;
    // The same folder means the same file system, which the rename needs to be atomic.
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return Fail(error, SystemError("cannot create", temporary, errno));
    int code = 0;
    // Cleared because a write that returns 0 need not set errno; EIO then stands in below.
    errno = 0;
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) code = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code != 0) {
        ::unlink(temporary.c_str());
        return Fail(error, SystemError("cannot write", temporary, code));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        code = errno;
        ::unlink(temporary.c_str());
        return Fail(error, SystemError("cannot replace", path, code));
    }
    // A failure here is reported although the new file is already in place; only its survival of a
    // power cut is in doubt.
    return SyncFolder(FolderOf(path), error);
}

std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& path,
                                                   std::string* error) {
    const std::string base = path.filename().string() + ".damaged-" + UtcStamp();
    for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
        // For a.json the names run a.json.damaged-20300102-030405, then the same with -2, -3 and
        // so on.
        const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const std::filesystem::path aside = path.parent_path() / name;
        const int code = MoveWithoutReplacing(path, aside);
        if (code == EEXIST) continue;
        if (code != 0) {
            Fail(error, SystemError("cannot move", aside, code));
            return std::nullopt;
        }
        // The result is ignored: the file has been moved, so the new path is returned either way.
        SyncFolder(FolderOf(path));
        return aside;
    }
    Fail(error, "every name to keep it aside is taken");
    return std::nullopt;
}

}  // namespace engine
