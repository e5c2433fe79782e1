#include "screens/scenes/LoadingScene.h"

#include "platform/ui/Image.h"
#include "screens/loading/Loading.h"
#include "screens/scenes/SceneKit.h"
#include "services/sync/FacebookModel.h"
#include "state/config/GameConfig.h"

namespace screens {

using scene_kit::Hex;

void BuildLoadingScene(engine::World& world) {
    world.BeginBatch();
    engine::GameObject* config = world.CreateGameObject("GameConfig");
    config->AddComponent<GameConfig>();
    // The configuration is read for the whole run.
    world.DontDestroyOnLoad(config);
    // The player-data sync: the pull starts beside the configuration fetch,
    // and the updates come from the main scene.
    engine::GameObject* sync = world.CreateGameObject("FacebookModel");
    sync->AddComponent<FacebookModel>();
    world.DontDestroyOnLoad(sync);

    engine::GameObject* canvas = scene_kit::GameCanvas(world, "Loading", 0);
    engine::GameObject* wallpaper = scene_kit::Fill(canvas, "Wallpaper");
    scene_kit::AddImage(wallpaper, engine::Color::white(), false);
    engine::GameObject* title =
        scene_kit::Rect(canvas, "Title", {0.5f, 0.5f}, {0, 200}, {900, 200});
    scene_kit::AddText(title, "TESSALY", 120, Hex(0x203040));

    engine::GameObject* bar = scene_kit::Rect(canvas, "Bar", {0.5f, 0}, {0, 300}, {800, 40});
    scene_kit::AddImage(bar, Hex(0x000000, 0.35f), false);
    engine::GameObject* fill = scene_kit::Fill(bar, "Fill");
    engine::ui::Image* fillImage = scene_kit::AddImage(fill, Hex(0xffc83d), false);
    fillImage->type = engine::ui::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillAmount = 0;

    auto* loading = canvas->AddComponent<Loading>();
    loading->loadingprocess = fill->id();
    loading->canvas = canvas->id();
    loading->bgimg = wallpaper->id();
    world.EndBatch();
}

}  // namespace screens
