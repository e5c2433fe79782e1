/*
 * Builds sprites from pixels, gives each its own id, and keeps those loaded by path in a cache.
 * Load looks in the cache, then finds and decodes the file, takes borders from SpriteManifest and
 * hands the result to FromPixels, which does not use the cache itself. Failed loads are not
 * stored, so the next call tries again.
 */
#include "platform/ui/Sprite.h"

#include <atomic>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/render/ImageFile.h"
#include "platform/res/Resources.h"
#include "platform/ui/SpriteManifest.h"

namespace engine::ui {
namespace {

std::map<std::string, std::shared_ptr<const Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    // Runs once, on first use. Clearing drops only the cache's references, so sprites held
    // elsewhere live on.
    static const bool registered = ResetRegistry::Add("engine.ui.Sprite", [] { cache.clear(); });
    (void)registered;
    return cache;
}

uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Sprite::Sprite(engine::Image pixels, std::string name, SliceBorder border)
    : pixels_(std::move(pixels)), name_(std::move(name)), border_(border), id_(NextId()) {}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    const auto file = Resources::Locate(resourcePath, {".png", ".jpg", ".jpeg"});
    if (!file) {
        Log::Warning("Sprite not found: " + resourcePath);
        return nullptr;
    }
    if (!Resources::WithinSizeLimit(*file)) return nullptr;
    std::optional<engine::Image> pixels = LoadImageFile(file->string());
    if (!pixels || pixels->Empty()) return nullptr;
    SliceBorder border;
    if (const SpriteManifestEntry* entry = SpriteManifest::Find(resourcePath)) {
        // Borders are listed for the picture's listed size; a picture drawn
        // at another size has them scaled to match.
        const float sx = float(pixels->Width()) / float(entry->width);
        // An entry of 64 x 64 with a left border of 16 and a picture of 128 x 128 give a scale of
        // 2 and a border of 32. Parse admits only positive sizes, so neither division is by zero.
        const float sy = float(pixels->Height()) / float(entry->height);
        border = {entry->border.left * sx, entry->border.bottom * sy, entry->border.right * sx,
                  entry->border.top * sy};
    }
    auto sprite = FromPixels(std::move(*pixels), resourcePath, border);
    cache[resourcePath] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(engine::Image pixels, std::string name,
                                                 SliceBorder border) {
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<const Sprite>(
        new Sprite(std::move(pixels), std::move(name), border));
}

}  // namespace engine::ui
