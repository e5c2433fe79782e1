// The developer panel of the main scene: a column of small buttons at the
// left edge, above everything else ("Developer/Panel/<name>"), with the
// developer keys (ScreenShot) on the same object and a marker for the
// coin-curve check (TestPath). The panel's object is switched off when it is
// created unless the developer switch is on (TestMode::Awake), so players
// never meet it. Its captions are for developers and are not localised.
#include <functional>
#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/developer/ScreenShot.h"
#include "screens/developer/TestMode.h"
#include "screens/developer/TestPath.h"
#include "screens/scenes/MainSceneParts.h"
#include "screens/scenes/SceneKit.h"

namespace screens::main_scene {
namespace {

constexpr int kDeveloperSortingOrder = 30;
constexpr float kButtonPitch = 96;
constexpr int kRows = 9;  // the panel's buttons and the curve check

struct DeveloperButton {
    const char* name;
    const char* caption;
    void (TestMode::*action)();
};

const DeveloperButton kButtons[] = {
    {"Coins", "+500", &TestMode::Add100000Coin},
    {"Ad", "AD", &TestMode::PlayInterisitalAD},
    {"Unlock", "ALL", &TestMode::UnlockToLastLevel},
    {"Wallpaper", "BG", &TestMode::ChangeBackground},
    {"Word", "WORD", &TestMode::HintAWord},
    {"Next", "NEXT", &TestMode::NextLevel},
    {"Previous", "PREV", &TestMode::PreviousLevel},
    {"Hide", "HIDE", &TestMode::RemoveSelection},
};

// One small button of the panel, `row` rows from its top.
void PanelButton(engine::GameObject* panel, const char* name, const char* caption, int row,
                 const engine::Component* owner, std::function<void()> onClick) {
    const float y = kRows * kButtonPitch * 0.5f - kButtonPitch * (static_cast<float>(row) + 0.5f);
    engine::ui::Button* button =
        scene_kit::Button(panel, name, {0, 0.5f}, {5, y}, {140, 86}, style::palette::kPurple,
                          caption, owner, std::move(onClick));
    button->transform()->SetPivot({0, 0.5f});
    button->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->fontSize =
        style::type::kSmall;
}

}  // namespace

void BuildDeveloperPanel(engine::World& world, Built&) {
    engine::GameObject* developer =
        scene_kit::GameCanvas(world, "Developer", kDeveloperSortingOrder);
    auto* mode = developer->AddComponent<TestMode>();
    developer->AddComponent<ScreenShot>();
    engine::GameObject* panel =
        scene_kit::Rect(developer, "Panel", {0, 0.5f}, {0, 0}, {150, kRows * kButtonPitch});
    scene_kit::AddPanel(panel, style::palette::kShade);
    int row = 0;
    for (const DeveloperButton& entry : kButtons) {
        PanelButton(panel, entry.name, entry.caption, row++, mode,
                    [mode, action = entry.action] { (mode->*action)(); });
    }
    mode->selection = {panel->id()};
    // The coin-curve check: a marker that TestPath flies down the panel.
    engine::GameObject* marker = scene_kit::Rect(panel, "PathMarker", {1, 1}, {0, 0}, {30, 30});
    scene_kit::AddSprite(marker, style::sprite::kCoin);
    engine::GameObject* end = scene_kit::Rect(panel, "PathEnd", {1, 0}, {0, 0}, {1, 1});
    auto* path = developer->AddComponent<TestPath>();
    path->moveObj = marker->id();
    path->endPoint = end->id();
    PanelButton(panel, "Path", "PATH", row, path, [path] { path->Animate(); });
}

}  // namespace screens::main_scene
