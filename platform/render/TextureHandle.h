#pragma once
// Names a texture of a renderer. Ids are never reused, so a handle kept
// after its texture was released finds nothing instead of another texture.
#include <cstdint>

namespace engine {

struct TextureHandle {
    uint32_t id = 0;

    bool Valid() const { return id != 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

}  // namespace engine
