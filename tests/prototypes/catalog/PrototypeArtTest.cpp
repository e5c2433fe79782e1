// Every sprite the prototypes' scenes name is in the built content folder:
// each scene of each prototype is built and run for a moment, and every
// interface image in it that names a sprite, shown or not, finds it.
#include <gtest/gtest.h>

#include "prototypes/PrototypeFixture.h"
#include "support/CaseNames.h"
#include "support/SpriteCheck.h"

namespace {

class PrototypeArtTest : public prototypes_test::PrototypeFixture,
                         public ::testing::WithParamInterface<std::string> {};

TEST_P(PrototypeArtTest, EverySpriteItsScenesNameIsInTheContent) {
    const prototypes::PrototypeInfo* info = prototypes::Find(GetParam());
    ASSERT_NE(info, nullptr);
    const engine::SceneTable scenes = info->scenes();
    for (const auto& entry : scenes.entries()) {
        ASSERT_NO_FATAL_FAILURE(Start(GetParam(), entry.name));
        driver().Advance(1);
        for (const auto& miss : testing_support::MissingSprites(world())) {
            ADD_FAILURE() << GetParam() << " scene " << entry.name << ": " << miss.object
                          << " asks for the sprite \"" << miss.sprite
                          << "\", which is not in the content";
        }
        driver_.reset();
    }
}

std::vector<std::string> PrototypeNames() {
    std::vector<std::string> names;
    for (const prototypes::PrototypeInfo& info : prototypes::All())
        names.push_back(info.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Prototypes, PrototypeArtTest, ::testing::ValuesIn(PrototypeNames()),
                         [](const auto& param) { return testing_support::CaseName(param.param); });

}  // namespace
