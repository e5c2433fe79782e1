#pragma once
// The pixels of every texture of a renderer, by handle. Textures come from
// RGBA pixels or from image files; a file is loaded once and later loads of
// the same path return the same handle.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/Image.h"
#include "platform/render/TextureHandle.h"

namespace engine {

class TextureLibrary {
  public:
    TextureHandle Create(Image pixels);
    // An invalid handle (and a logged warning) when the file cannot be read.
    TextureHandle Load(const std::string& path);
    void Release(TextureHandle texture);

    // Nothing for an invalid or released handle.
    const Image* Find(TextureHandle texture) const;

  private:
    uint32_t nextId_ = 1;
    std::unordered_map<uint32_t, Image> images_;
    std::unordered_map<std::string, TextureHandle> byPath_;
};

}  // namespace engine
