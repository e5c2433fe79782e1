/*
 * Stores images under increasing ids; Load adds a second map from path to handle on top of Create.
 */
#include "platform/render/TextureLibrary.h"

#include <utility>

#include "platform/render/ImageFile.h"

namespace engine {

TextureHandle TextureLibrary::Create(Image pixels) {
    const TextureHandle handle{nextId_++};
    images_.emplace(handle.id, std::move(pixels));
    return handle;
}

TextureHandle TextureLibrary::Load(const std::string& path) {
    if (auto cached = byPath_.find(path); cached != byPath_.end()) return cached->second;
    std::optional<Image> pixels = LoadImageFile(path);
    // Failures are not remembered, so a later call tries the file again.
    if (!pixels) return {};
    const TextureHandle handle = Create(std::move(*pixels));
    byPath_.emplace(path, handle);
    return handle;
}

void TextureLibrary::Release(TextureHandle texture) {
    if (images_.erase(texture.id) == 0) return;
    // Without this, Load would keep returning the released handle for its path.
    std::erase_if(byPath_, [texture](const auto& entry) { return entry.second == texture; });
}

const Image* TextureLibrary::Find(TextureHandle texture) const {
    auto found = images_.find(texture.id);
    // Rehashing does not move map elements, so the pointer holds until this texture is released.
    return found == images_.end() ? nullptr : &found->second;
}

}  // namespace engine
