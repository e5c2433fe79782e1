#include "state/config/SavedConfigFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace {

std::string ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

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

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return false;
}

}  // namespace

bool SavedConfigFile::Exists() const {
    std::error_code ec;
    return !path_.empty() && std::filesystem::is_regular_file(path_, ec);
}

std::optional<std::string> SavedConfigFile::Read(std::string* error) const {
    if (!Exists()) return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    if (!ec && size > kMaxBytes) {
        Fail(error, "it is " + std::to_string(size) + " bytes, above the limit of " +
                        std::to_string(kMaxBytes / 1024) + " KB");
        return std::nullopt;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[1 << 14];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (text.size() + static_cast<size_t>(in.gcount()) > kMaxBytes) {
            Fail(error, "it grew past the limit of " + std::to_string(kMaxBytes / 1024) + " KB");
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return text;
}

bool SavedConfigFile::Write(std::string_view text, std::string* error) const {
    if (path_.empty()) return Fail(error, "no data folder for the saved configuration");
    const std::filesystem::path folder = path_.parent_path();
    std::filesystem::path temporary = path_;
    temporary += ".tmp";

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, ErrnoText("cannot create " + temporary.string()));
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? "" : ErrnoText("cannot write " + temporary.string());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return Fail(error, written ? ErrnoText("cannot close " + temporary.string()) : writeError);
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        const std::string reason = ErrnoText("cannot replace " + path_.string());
        ::unlink(temporary.c_str());
        return Fail(error, reason);
    }
    // The new name is durable only once the folder itself is synced; a failure
    // here leaves a complete file, so it is not reported as a lost write.
    SyncFolder(folder);
    return true;
}
