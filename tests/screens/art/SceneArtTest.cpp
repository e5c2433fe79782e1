// Every sprite the game's scenes name is in the built content folder: at
// every stop of the tour (screens, popups, guides, both boards, the developer
// panel) each interface image that names a sprite, shown or not, finds it. A
// missing one would draw as a bare rectangle without a word in the log a
// player sees.
#include <gtest/gtest.h>

#include <set>

#include "screens/support/SceneTour.h"
#include "support/SpriteCheck.h"

namespace {

class SceneArtTest : public screens_test::SceneTour {};

TEST_F(SceneArtTest, EverySpriteAStopNamesIsInTheContent) {
    size_t named = 0;
    std::set<std::string> reported;
    TourAll([&](const std::string& stop) {
        named += testing_support::NamedSpriteCount(world());
        for (const auto& miss : testing_support::MissingSprites(world())) {
            if (!reported.insert(miss.object + "|" + miss.sprite).second) continue;
            ADD_FAILURE() << stop << ": " << miss.object << " asks for the sprite \"" << miss.sprite
                          << "\", which is not in the content";
        }
    });
    // The tour reached scenes that name art at all.
    EXPECT_GT(named, 0u);
}

}  // namespace
