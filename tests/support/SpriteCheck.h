#pragma once
// The art a world asks for: every interface image, active or not, that names
// a sprite by resource path, and whether the content folder has a readable
// picture at that path (the image would otherwise draw without one).
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace testing_support {

struct MissingSprite {
    std::string object;  // by slash path from its root
    std::string sprite;  // the resource path asked for
};

std::vector<MissingSprite> MissingSprites(engine::World& world);
// The number of distinct sprite paths the world's images name.
size_t NamedSpriteCount(engine::World& world);

}  // namespace testing_support
