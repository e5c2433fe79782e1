#pragma once
// The user's data folder, where the game keeps its settings and downloads.
#include <filesystem>
#include <system_error>

namespace engine {

// The per-user folder of the game (created by SDL when missing). Empty, with
// a logged error, when the system gives none.
std::filesystem::path DefaultDataFolder();

// Creates the folder and its parents when missing. An empty error code when
// the folder exists afterwards.
std::error_code CreateFolderIfMissing(const std::filesystem::path& folder);

}  // namespace engine
