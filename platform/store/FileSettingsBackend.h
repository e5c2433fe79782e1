#pragma once
// Settings kept in one file (see SettingsFileFormat for its form).
//
// Saving writes "<file>.tmp" beside the file, syncs it to disk, renames it over
// the file and syncs the folder, so that after a crash at any moment the file
// holds either the old or the new values, whole.
//
// Loading a missing file is a fresh start. A damaged file is never deleted or
// overwritten: it is renamed aside to "<file>.damaged-<UTC time>" (with a
// counter when that name is taken) and the load fails with the reason. When
// the file can be neither read nor moved aside, later saves are refused so
// that it is not overwritten.
#include <filesystem>

#include "platform/store/ISettingsBackend.h"

namespace engine {

class FileSettingsBackend : public ISettingsBackend {
  public:
    explicit FileSettingsBackend(std::filesystem::path path);

    SettingsLoadResult Load() override;
    SettingsStatus Save(const SettingsValues& values) override;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path TemporaryPath() const;

  private:
    void RemoveLeftoverTemporary() const;
    SettingsLoadResult Refuse(std::string reason);
    SettingsLoadResult SetAsideDamaged(const std::string& reason);
    std::filesystem::path Folder() const;

    std::filesystem::path path_;
    bool savesRefused_ = false;
};

}  // namespace engine
