#pragma once
// The saved copy of the downloaded configuration: one file, read whole and
// replaced whole. Writing puts the text in "<file>.tmp" beside it, syncs it to
// disk, renames it over the file and syncs the folder, so that after a crash at
// any moment the file holds the old or the new text, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "state/config/ConfigRequest.h"

class SavedConfigFile {
  public:
    explicit SavedConfigFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;
    // The copy is written only from a download within the request's size
    // limit, so a larger file is not one the game wrote.
    static constexpr size_t kMaxBytes = ConfigRequest::kMaxBodyBytes;

    // The whole text; nothing when the file is missing, cannot be read or is
    // above kMaxBytes (then, when given, `error` says why).
    std::optional<std::string> Read(std::string* error = nullptr) const;
    // False (with the reason in `error`) when the text could not be stored;
    // the old file is then left as it was.
    bool Write(std::string_view text, std::string* error = nullptr) const;

  private:
    std::filesystem::path path_;
};
