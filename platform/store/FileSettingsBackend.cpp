/*
 * Loads and saves all settings as one file, using SettingsFileFormat for the text and the
 * AtomicFile functions for the disk work. Load tells a missing file, which is a fresh start, from
 * one that cannot be read or decoded. A damaged file is moved aside so that saving can go on; if
 * that fails too, savesRefused_ is set and Save turns down every later call, because replacing the
 * file would destroy what it holds.
 */
#include "platform/store/FileSettingsBackend.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SettingsFileFormat.h"

namespace engine {
namespace {

std::string SystemError(const std::string& what, const std::filesystem::path& path, int code) {
    return what + " " + path.string() + ": " + std::strerror(code);
}

}  // namespace

FileSettingsBackend::FileSettingsBackend(std::filesystem::path path) : path_(std::move(path)) {}

// Appends to the file name itself, so "a.txt" gives "a.txt.tmp". The name must match the one
// ReplaceFileAtomically uses, or leftovers would not be found.
std::filesystem::path FileSettingsBackend::TemporaryPath() const {
    std::filesystem::path temporary = path_;
    temporary += ".tmp";
    return temporary;
}

std::filesystem::path FileSettingsBackend::Folder() const {
    std::filesystem::path folder = path_.parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

SettingsLoadResult FileSettingsBackend::Load() {
    RemoveLeftoverTemporary();
    std::error_code error;
    bool present = std::filesystem::exists(path_, error);
    // A failed lookup is not taken for a missing file: a fresh start here would let the next save
    // replace settings that may still exist.
    if (error) return Refuse(SystemError("cannot look up settings file", path_, error.value()));
    if (!present) return {};

    const std::optional<std::string> content = ReadWholeFile(path_);
    if (!content) return Refuse(SystemError("cannot read settings file", path_, errno));
    SettingsLoadResult result = SettingsFileFormat::Decode(*content);
    if (result.status.Ok()) return result;
    return SetAsideDamaged(result.status.Reason());
}

void FileSettingsBackend::RemoveLeftoverTemporary() const {
    std::error_code error;
    // False both when there was nothing to remove and when removal failed; neither stops the load,
    // since the temporary file is never read.
    if (!std::filesystem::remove(TemporaryPath(), error)) return;
    Log::Info("Removed unfinished settings file " + TemporaryPath().string());
}

SettingsLoadResult FileSettingsBackend::Refuse(std::string reason) {
    // Nothing in this class clears the flag, so the refusal lasts as long as the object.
    savesRefused_ = true;
    return {{}, SettingsStatus::Failure(reason + "; saving is disabled to keep the file")};
}

SettingsLoadResult FileSettingsBackend::SetAsideDamaged(const std::string& reason) {
    const std::string damaged = "settings file " + path_.string() + " is damaged (" + reason + ")";
    std::string error;
    const std::optional<std::filesystem::path> aside = KeepFileAside(path_, &error);
    // Once the file is aside its path is free and saves stay allowed; only a failed move blocks
    // them.
    if (!aside) return Refuse(damaged + " and " + error);
    return {{}, SettingsStatus::Failure(damaged + "; kept as " + aside->string())};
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
    std::string error;
    // Mode 0600 lets only the owner read a newly made file. A failure can also mean that the
    // folder was not synced after the new text was already in place.
    if (!ReplaceFileAtomically(path_, SettingsFileFormat::Encode(values), &error, 0600)) {
        return SettingsStatus::Failure("cannot save settings: " + error);
    }
    return SettingsStatus::Success();
}

}  // namespace engine
