/*
 * Keeps one configuration text at a fixed path; an empty path means there is no storage, so Exists
 * answers false and Write fails with a reason.
 */
#include "state/config/SavedConfigFile.h"

#include "platform/store/AtomicFile.h"

bool SavedConfigFile::Exists() const {
    // With an error code, a file system failure gives false instead of an exception.
    std::error_code ec;
    return !path_.empty() && std::filesystem::is_regular_file(path_, ec);
}

std::optional<std::string> SavedConfigFile::Read() const {
    if (!Exists()) return std::nullopt;
    return engine::ReadWholeFile(path_);
}

bool SavedConfigFile::Write(std::string_view text, std::string* error) const {
    if (path_.empty()) {
        if (error != nullptr) *error = "no data folder for the saved configuration";
        return false;
    }
    return engine::ReplaceFileAtomically(path_, text, error);
}
