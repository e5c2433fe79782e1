/*
 * Assembles the word board as a tree of objects and offers it as one entry of a scene table.
 * BuildScene makes the canvas and target first, hangs the tiles and both lines under the target so
 * that they share its local space, and last wires the controller to that target.
 */
#include "prototypes/word_select/WordSelectScenes.h"

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "prototypes/word_select/Test.h"
#include "prototypes/word_select/wordObject.h"
#include "search_board/older/GUILinePathOld.h"
#include "toolkit/curves/GUIBezierPath.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/WorldKit.h"

namespace word_select {
namespace {

using engine::GameObject;
using scene_kit::Hex;

constexpr std::array<const char*, 12> kWords = {"SUN",  "MOON", "STAR", "SKY",  "RAIN", "WIND",
                                                "SNOW", "HAIL", "MIST", "FROST", "DAWN", "DUSK"};
constexpr int kColumns = 3;
constexpr float kCell = 300;
// Smaller than kCell, which leaves a gap of 50 between neighbouring tiles.
constexpr float kTile = 250;

void BuildScene(engine::World& world) {
    scene_kit::EventSystem(world);
    engine::Camera* camera = world_kit::OrthographicCamera(world, {0, 0, -10}, 5, Hex(0x16202e));
    GameObject* canvas = scene_kit::RootCanvas(world, "Canvas", 0);
    scene_kit::AddText(scene_kit::Rect(canvas, "Title", {0.5f, 1}, {0, -60}, {1000, 120}),
                       "Select words", 72, Hex(0xe8eef6));
    scene_kit::AddText(scene_kit::Rect(canvas, "Help", {0.5f, 1}, {0, -170}, {1000, 90}),
                       "Press a word and drag", 44, Hex(0x9fb0c4));

    GameObject* target = scene_kit::Rect(canvas, "Target", {0.5f, 0.5f}, {0, -80}, {960, 1400});
    scene_kit::AddImage(target, Hex(0x1f2b3c), false);

    // Twelve words in three columns give 4 rows. The division drops a remainder, so a word count
    // that is not a multiple of kColumns would leave the grid off centre.
    const int rows = static_cast<int>(kWords.size()) / kColumns;
    for (size_t i = 0; i < kWords.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Centres the grid on the target, with row 0 at the top. Word 5 is in column 2, row 1: x =
        // (2 - 1) * 300 = 300 and y = (1.5 - 1) * 300 = 150.
        const engine::Vector2 at{(column - (kColumns - 1) / 2.0f) * kCell,
                                 ((rows - 1) / 2.0f - row) * kCell};
        GameObject* item = scene_kit::Rect(target, std::string("Word") + std::to_string(i),
                                           {0.5f, 0.5f}, at, {kTile, kTile});
        scene_kit::AddImage(item, Hex(0x3b5a7a));
        scene_kit::Label(item, "Label", kWords[i], 64);
        item->AddComponent<wordObject>();
    }

    // The older line under the curve; both draw in the target's space.
    GUILinePathOld::Make(target->transform(), 8, 12);
    GameObject* curveObject = scene_kit::Fill(target, "Curve");
    auto* line = curveObject->AddComponent<engine::ui::LineRenderer>();
    // Anchors arrive from Test as target-local points, so the line must not read them as world
    // positions.
    line->useWorldSpace = false;
    line->SetWidth(14);
    line->SetColor(Hex(0xffc857));
    curveObject->AddComponent<GUIBezierPath>()->lineRenderer = line;

    GameObject* controller = world.CreateGameObject("Test");
    auto* test = controller->AddComponent<Test>();
    test->cam = camera;
    test->targetRect = target->transform();
}

}  // namespace

engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add("WordSelect", BuildScene);
    return table;
}

}  // namespace word_select
