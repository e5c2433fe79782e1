#include "platform/store/FileSettingsBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "platform/engine/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SettingsFileFormat.h"

namespace engine {
namespace {

constexpr int kMaxAsideAttempts = 1000;

std::string SystemError(const std::string& what, const std::filesystem::path& path, int code) {
    return what + " " + path.string() + ": " + std::strerror(code);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
    return buffer;
}

enum class ReadResult { Ok, Failed, TooLarge };

// Reads the whole file, refusing one above `limit` bytes before reading it
// (and one that grows past it while being read); on failure errno is set.
ReadResult ReadWhole(const std::filesystem::path& path, size_t limit, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ReadResult::Failed;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && static_cast<uintmax_t>(info.st_size) > limit) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    out.clear();
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        if (got == 0) return ::close(fd) == 0 ? ReadResult::Ok : ReadResult::Failed;
        if (out.size() + static_cast<size_t>(got) > limit) {
            ::close(fd);
            return ReadResult::TooLarge;
        }
        out.append(buffer, static_cast<size_t>(got));
    }
    int code = errno;
    ::close(fd);
    errno = code;
    return ReadResult::Failed;
}

std::string LimitText() {
    return std::to_string(FileSettingsBackend::kMaxFileBytes >> 20) + " MB";
}

// Moves a file to a new name without ever replacing a file already there.
// Returns 0, EEXIST when the name is taken, or another errno.
int MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // Folders without hard links: check the name, then rename.
    std::error_code error;
    if (std::filesystem::exists(to, error) || error) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool WriteAll(int fd, const std::string& content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes a rename in the folder durable. Folders that cannot be synced
// (EINVAL on some file systems) are accepted as they are.
SettingsStatus SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SettingsStatus::Failure(SystemError("cannot open folder", folder, errno));
    int result = ::fsync(fd);
    int code = errno;
    ::close(fd);
    if (result != 0 && code != EINVAL) {
        return SettingsStatus::Failure(SystemError("cannot sync folder", folder, code));
    }
    return SettingsStatus::Success();
}

}  // namespace

FileSettingsBackend::FileSettingsBackend(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path FileSettingsBackend::TemporaryPath() const {
    std::filesystem::path temporary = path_;
    temporary += ".tmp";
    return temporary;
}

std::filesystem::path FileSettingsBackend::Folder() const {
    std::filesystem::path folder = path_.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

SettingsLoadResult FileSettingsBackend::Load() {
    RemoveLeftoverTemporary();
    std::error_code error;
    bool present = std::filesystem::exists(path_, error);
    if (error) return Refuse(SystemError("cannot look up settings file", path_, error.value()));
    if (!present) return {};

    try {
        std::string content;
        switch (ReadWhole(path_, kMaxFileBytes, content)) {
            case ReadResult::Failed:
                return Refuse(SystemError("cannot read settings file", path_, errno));
            case ReadResult::TooLarge:
                return SetAsideDamaged("larger than the limit of " + LimitText());
            case ReadResult::Ok:
                break;
        }
        SettingsLoadResult result = SettingsFileFormat::Decode(content);
        if (result.status.Ok()) return result;
        return SetAsideDamaged(result.status.Reason());
    } catch (const std::bad_alloc&) {
        return Refuse("out of memory reading settings file " + path_.string());
    }
}

void FileSettingsBackend::RemoveLeftoverTemporary() const {
    std::error_code error;
    if (!std::filesystem::remove(TemporaryPath(), error)) return;
    Log::Info("Removed unfinished settings file " + TemporaryPath().string());
}

SettingsLoadResult FileSettingsBackend::Refuse(std::string reason) {
    savesRefused_ = true;
    return {{}, SettingsStatus::Failure(reason + "; saving is disabled to keep the file")};
}

SettingsLoadResult FileSettingsBackend::SetAsideDamaged(const std::string& reason) {
    const std::string damaged = "settings file " + path_.string() + " is damaged (" + reason + ")";
    const std::string base = path_.filename().string() + ".damaged-" + UtcStamp();
    for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
        std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        std::filesystem::path aside = path_.parent_path() / name;
        int code = MoveWithoutReplacing(path_, aside);
        if (code == EEXIST) continue;
        if (code != 0) return Refuse(damaged + " and " + SystemError("cannot move", aside, code));
        SyncFolder(Folder());
        return {{}, SettingsStatus::Failure(damaged + "; kept as " + aside.string())};
    }
    return Refuse(damaged + " and every name to keep it aside is taken");
}

SettingsStatus FileSettingsBackend::Save(const SettingsValues& values) {
    if (savesRefused_) {
        return SettingsStatus::Failure("saving to " + path_.string() +
                                       " is disabled: the file there could not be read");
    }
    if (std::error_code error = CreateFolderIfMissing(Folder())) {
        return SettingsStatus::Failure(
            SystemError("cannot create folder", Folder(), error.value()));
    }
    const std::string content = SettingsFileFormat::Encode(values);
    if (content.size() > kMaxFileBytes) {
        return SettingsStatus::Failure("the settings would take " + std::to_string(content.size()) +
                                       " bytes, above the limit of " + LimitText() + "; " +
                                       path_.string() + " keeps its last saved values");
    }
    SettingsStatus written = WriteTemporary(content);
    if (!written.Ok()) return written;
    if (std::rename(TemporaryPath().c_str(), path_.c_str()) != 0) {
        int code = errno;
        ::unlink(TemporaryPath().c_str());
        return SettingsStatus::Failure(SystemError("cannot replace settings file", path_, code));
    }
    return SyncFolder(Folder());
}

SettingsStatus FileSettingsBackend::WriteTemporary(const std::string& content) const {
    const std::filesystem::path temporary = TemporaryPath();
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return SettingsStatus::Failure(SystemError("cannot create", temporary, errno));
    int code = 0;
    errno = 0;
    if (!WriteAll(fd, content) || ::fsync(fd) != 0) code = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code == 0) return SettingsStatus::Success();
    ::unlink(temporary.c_str());
    return SettingsStatus::Failure(SystemError("cannot write", temporary, code));
}

}  // namespace engine
