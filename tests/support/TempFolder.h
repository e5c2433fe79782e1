#pragma once
// A fresh folder of its own under the system's temporary folder (unique for
// every object, so builds and tests running at the same time never share a
// file), removed with its contents when the object goes unless it is kept;
// and whole-file helpers.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempFolder {
  public:
    explicit TempFolder(std::string_view prefix = "tessaly");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file of the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;
    // Names of the entries of the folder, sorted.
    std::vector<std::string> Entries() const;
    // The folder stays when the object goes (to look at what a failed test made).
    void Keep() { keep_ = true; }

  private:
    std::filesystem::path path_;
    bool keep_ = false;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace testing_support
