#pragma once
// Game resources by path ("Data/usl", "bg/wallpaper3", "AudioClip/click"), as
// the game names them: without an extension, relative to the content folder.
// The loader tries the path as given, then with each known extension. Bytes
// are cached; a missing resource is an empty result and one warning, never a
// crash. Tests can put resources in memory instead.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

class Resources {
  public:
    // No resource file above this size is read (the largest shipped one is
    // well under 1 MB): a larger file is refused with a logged error.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{32} << 20;

    // The content folder; by default the one the build produced.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // In-memory resources win over files (tests, generated data).
    static void Put(const std::string& path, std::string_view content);
    static void Remove(const std::string& path);
    static void ClearMemory();
    static void ClearCache();

    // The file that a path resolves to, with one of `extensions` when given
    // (otherwise any known one); empty when there is none or the path is unsafe.
    static std::optional<std::filesystem::path> Locate(
        std::string_view path, const std::vector<std::string>& extensions = {});
    static std::shared_ptr<const Bytes> LoadBytes(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);

    // True when the file is no larger than kMaxFileBytes; otherwise logs the
    // refusal. Loaders that read a located file themselves ask this first.
    static bool WithinSizeLimit(const std::filesystem::path& file);

    // A resource path must stay inside the content folder.
    static bool IsSafePath(std::string_view path);
};

}  // namespace engine
