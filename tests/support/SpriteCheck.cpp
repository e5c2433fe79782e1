/*
 * Collects the images that name a sprite, then either tries to load each path or counts the
 * different ones.
 */
#include "support/SpriteCheck.h"

#include <set>

#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "support/TextContrast.h"

namespace testing_support {
namespace {

std::vector<engine::ui::Image*> NamingImages(engine::World& world) {
    std::vector<engine::ui::Image*> out;
    for (engine::ui::Image* image : world.FindObjectsOfType<engine::ui::Image>(true))
        if (!image->spritePath().empty()) out.push_back(image);
    return out;
}

}  // namespace

// Gives one entry per image, not per path: two images naming the same missing sprite give two
// entries, while NamedSpriteCount counts that path once.
std::vector<MissingSprite> MissingSprites(engine::World& world) {
    std::vector<MissingSprite> missing;
    for (engine::ui::Image* image : NamingImages(world)) {
        // Loading is the test itself, so a file that exists but cannot be loaded counts as missing
        // too.
        if (!engine::ui::Sprite::Load(image->spritePath()))
            missing.push_back({ObjectPath(image->gameObject()), image->spritePath()});
    }
    return missing;
}

size_t NamedSpriteCount(engine::World& world) {
    std::set<std::string> paths;
    for (engine::ui::Image* image : NamingImages(world))
        paths.insert(image->spritePath());
    return paths.size();
}

}  // namespace testing_support
