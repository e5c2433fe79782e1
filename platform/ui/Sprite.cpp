#include "platform/ui/Sprite.h"

#include <atomic>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/render/ImageFile.h"
#include "platform/res/Resources.h"

namespace engine::ui {
namespace {

std::map<std::string, std::shared_ptr<const Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    static const bool registered = ResetRegistry::Add("engine.ui.Sprite", [] { cache.clear(); });
    (void)registered;
    return cache;
}

uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Sprite::Sprite(engine::Image pixels, std::string name)
    : pixels_(std::move(pixels)), name_(std::move(name)), id_(NextId()) {}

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
    auto sprite = FromPixels(std::move(*pixels), resourcePath);
    cache[resourcePath] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(engine::Image pixels, std::string name) {
    return std::shared_ptr<const Sprite>(new Sprite(std::move(pixels), std::move(name)));
}

}  // namespace engine::ui
