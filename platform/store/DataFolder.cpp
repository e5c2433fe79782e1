/*
 * Asks SDL for the per-user folder and creates folders on demand, reporting failure through an
 * empty path or an error code.
 */
#include "platform/store/DataFolder.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.h"

namespace engine {

std::filesystem::path DefaultDataFolder() {
    char* raw = SDL_GetPrefPath("Tessaly", "tessaly");
    if (raw == nullptr) {
        Log::Error(std::string("No user data folder: ") + SDL_GetError());
        return {};
    }
    // The path copies the text, so SDL's buffer can be freed before returning.
    std::filesystem::path folder(raw);
    SDL_free(raw);
    return folder;
}

std::error_code CreateFolderIfMissing(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;
    // Catches a path that exists but is not a folder.
    if (!std::filesystem::is_directory(folder, error)) {
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    }
    return {};
}

}  // namespace engine
