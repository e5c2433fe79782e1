/*
 * Hands the world the builders of the two scenes and the templates, and names the scene to open
 * first. What is registered are functions under names, so no scene object is made at this point.
 */
#include "screens/scenes/GameScenes.h"

#include "board/marks/GameLine.h"
#include "platform/ui/Image.h"
#include "screens/loading/Loading.h"
#include "screens/scenes/GuideTemplates.h"
#include "screens/scenes/LoadingScene.h"
#include "screens/scenes/MainScene.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "state/coins/PlayerCoinManager.h"

namespace screens {
namespace {

// One gold coin of the coin flights.
engine::GameObject* MakeCoin(engine::World& world, engine::Transform* parent) {
    engine::GameObject* coin = world.CreateUIObject("Coin", parent);
    coin->transform()->SetSizeDelta({72, 72});
    scene_kit::AddSprite(coin, style::sprite::kCoin);
    return coin;
}

}  // namespace

void RegisterGameScenes(engine::World& world) {
    // The loading code keeps its own copy of this name. Comparing string views compares the
    // characters, so a mismatch stops the build.
    static_assert(std::string_view(Loading::kMainScene) == std::string_view(kMainScene));
    world.RegisterScene(kLoadingScene, BuildLoadingScene);
    world.RegisterScene(kMainScene, BuildMainScene);
    GameLine::RegisterTemplate();
    RegisterGuideTemplates(world);
    main_scene::RegisterBonusWordTemplates(world);
    // A coin template already held under this path is kept.
    if (!world.HasTemplate(PlayerCoinManager::kCoinTemplatePath)) {
        world.RegisterTemplate(PlayerCoinManager::kCoinTemplatePath, MakeCoin);
    }
}

const char* FirstScene() {
    return kLoadingScene;
}

}  // namespace screens
