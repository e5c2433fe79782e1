#include "state/config/SavedConfigFile.h"

#include <string>
#include <system_error>

#include "platform/store/AtomicFile.h"

namespace {

std::string LimitText() {
    return std::to_string(SavedConfigFile::kMaxBytes / 1024) + " KB";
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
        if (error != nullptr)
            *error = "it is " + std::to_string(size) + " bytes, above the limit of " + LimitText();
        return std::nullopt;
    }
    std::optional<std::string> text = engine::ReadWholeFile(path_);
    if (text && text->size() > kMaxBytes) {
        if (error != nullptr) *error = "it grew past the limit of " + LimitText();
        return std::nullopt;
    }
    return text;
}

bool SavedConfigFile::Write(std::string_view text, std::string* error) const {
    if (path_.empty()) {
        if (error != nullptr) *error = "no data folder for the saved configuration";
        return false;
    }
    return engine::ReplaceFileAtomically(path_, text, error);
}
