#include "screens/scenes/LoadingScene.h"

#include "platform/ui/Image.h"
#include "screens/loading/Loading.h"
#include "screens/scenes/SceneKit.h"
#include "services/sync/FacebookModel.h"
#include "state/config/GameConfig.h"

namespace screens {

namespace {
// The bar's track is a pill 800 x 72; its face (inside the pill's shadow
// margins at that size) takes the fill 766 x 40 (the fill sprite's own size)
// with a rim of even width.
constexpr float kFillSide = 17;
constexpr float kFillBelow = 19;
constexpr float kFillAbove = 13;
}  // namespace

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
    // The game's name as on the home screen, where the next scene shows it.
    scene_kit::Logo(canvas, {0, -420});

    // The progress bar: a dark pill track, its gold capsule fill cropped by
    // the progress ("Bar/Fill").
    engine::GameObject* bar = scene_kit::Rect(canvas, "Bar", {0.5f, 0}, {0, 300}, {800, 72});
    scene_kit::AddSliced(bar, style::sprite::kPill, style::palette::kShade);
    engine::GameObject* fill = scene_kit::Fill(bar, "Fill");
    fill->transform()->Stretch(kFillSide, kFillBelow, kFillSide, kFillAbove);
    engine::ui::Image* fillImage = scene_kit::AddSprite(fill, style::sprite::kBar,
                                                        style::palette::kGold);
    fillImage->preserveAspect = false;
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
