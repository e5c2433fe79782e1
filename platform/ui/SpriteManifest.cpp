/*
 * Reads the sprite list into a map and answers look-ups from it. The first Find loads and parses
 * the text, and later ones use the stored map until a reset drops it. The pointers Find returns
 * lead into that map, so they must not be kept across a reset.
 */
#include "platform/ui/SpriteManifest.h"

#include <optional>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/res/Resources.h"

namespace engine::ui {
namespace {

// The optional tells "not read yet" from "read but empty", so a missing list is not looked for
// again at every Find.
std::optional<std::map<std::string, SpriteManifestEntry>>& Loaded() {
    static std::optional<std::map<std::string, SpriteManifestEntry>> loaded;
    static const bool registered =
        ResetRegistry::Add("engine.ui.SpriteManifest", [] { loaded.reset(); });
    (void)registered;
    return loaded;
}

}  // namespace

std::map<std::string, SpriteManifestEntry> SpriteManifest::Parse(std::string_view text) {
    std::map<std::string, SpriteManifestEntry> entries;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name) || name[0] == '#') continue;
        SpriteManifestEntry entry;
        SliceBorder& b = entry.border;
        std::string rest;
        const bool read =
            bool(fields >> entry.width >> entry.height >> b.left >> b.bottom >> b.right >> b.top);
        // A further field after the six numbers also rejects the line. Opposite borders may meet
        // but not overlap: in a width of 20, 10 + 10 passes and 12 + 12 does not.
        if (!read || (fields >> rest) || entry.width <= 0 || entry.height <= 0 || b.left < 0 ||
            b.bottom < 0 || b.right < 0 || b.top < 0 || b.left + b.right > entry.width ||
            b.bottom + b.top > entry.height) {
            Log::Warning("Sprite list line " + std::to_string(number) + " skipped: " + line);
            continue;
        }
        // A repeated name replaces the earlier entry.
        entries[name] = entry;
    }
    return entries;
}

const SpriteManifestEntry* SpriteManifest::Find(std::string_view resourcePath) {
    auto& loaded = Loaded();
    if (!loaded) {
        const std::optional<std::string> text = Resources::LoadText(kPath);
        loaded = text ? Parse(*text) : std::map<std::string, SpriteManifestEntry>{};
    }
    if (!resourcePath.starts_with(kFolder)) return nullptr;
    const auto it = loaded->find(std::string(resourcePath.substr(kFolder.size())));
    return it == loaded->end() ? nullptr : &it->second;
}

}  // namespace engine::ui
