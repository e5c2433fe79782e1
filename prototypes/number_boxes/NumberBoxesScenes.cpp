/*
 * Builds the three scenes and the box templates they draw on. The scenes lead to one another by
 * the names in the table: Menu loads Game, a box that rests too high loads End, and End offers
 * Game or Menu. Menu and Game register the templates before they add the component that
 * instantiates them. The well is drawn on whole-number positions, the same ones that Grid rounds
 * to, and its shapes are just the picture: Grid decides where a box may stand.
 */
#include "prototypes/number_boxes/NumberBoxesScenes.h"

#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/engine/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/TextMesh.h"
#include "prototypes/number_boxes/Boxes.h"
#include "prototypes/number_boxes/Grid.h"
#include "prototypes/number_boxes/SpawnBox.h"
#include "toolkit/views/KeepWidthInView.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace number_boxes {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;

// The same 0.8 width to height as the 720 by 900 window in SceneCamera.
constexpr Vector2 kDesign{1080, 1350};
// Indexed by box number less one. If kBoxKinds grows, a colour must be added here, as a missing
// entry becomes 0 without an error.
const unsigned kBoxColours[kBoxKinds] = {0x5b8def, 0x43b581, 0xf0b232,
                                         0xe8743b, 0xc45bd6, 0xd94f5c};

// Gives the paths "NumberBoxes/Box1" to "NumberBoxes/Box6", the same ones that RegisterTemplates
// uses, so each path in a spawner's list has a template.
std::vector<std::string> AllBoxTemplates() {
    std::vector<std::string> out;
    for (int n = 1; n <= kBoxKinds; ++n)
        out.push_back(BoxTemplate(n));
    return out;
}

void RegisterTemplates(engine::World& world) {
    for (int n = 1; n <= kBoxKinds; ++n) {
        // The number is captured by value because the template is run later, when the loop
        // variable has gone.
        world.RegisterTemplate(BoxTemplate(n), [n](engine::World& w, engine::Transform* parent) {
            engine::GameObject* o = w.CreateGameObject("Box" + std::to_string(n), parent);
            o->AddComponent<Boxes>()->boxValues = n;
            // Menu boxes fly on their velocity; in the well nothing moves them.
            o->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
            world_kit::Shape(w, "Face", PrimitiveType::Cube, {}, {0.92f, 0.92f, 0.4f},
                             scene_kit::Hex(kBoxColours[n - 1]), false, o->transform());
            // The face is 0.4 deep, so its front is at z -0.2. The inset at -0.22 and the number
            // at -0.3 each sit a little nearer the camera at z -10 and are not hidden by it.
            world_kit::Shape(w, "Inset", PrimitiveType::Quad, {0, 0, -0.22f}, {0.7f, 0.7f, 1},
                             scene_kit::Hex(kBoxColours[n - 1]) * 0.8f + Color{0, 0, 0, 0.2f},
                             false, o->transform());
            auto* label = world_kit::WorldText(w, "Number", std::to_string(n), {0, 0, -0.3f}, 0.62f,
                                               Color::white(), o->transform());
            label->sortingOrder = 1;
            return o;
        });
    }
}

engine::Camera* SceneCamera(engine::World& world) {
    engine::Camera* camera =
        world_kit::OrthographicCamera(world, {3.5f, 4.5f, -10}, 6.2f, world_palette::kNight);
    world_kit::KeepWidth(camera, {3.5f, 4.5f, 0}, 720.0f / 900.0f);  // the window it is made for
    return camera;
}

void BuildWell(engine::World& world) {
    engine::GameObject* well = world.CreateGameObject("Well");
    well->AddComponent<Grid>();
    const Color cell = scene_kit::Hex(0x222a3a),
                wall = world_palette::Of(world_palette::Kind::Wall);
    for (int x = 0; x < Grid::gridWeight; ++x) {
        for (int y = 0; y < Grid::gridHeight; ++y) {
            // Cells are centred on whole numbers and 0.96 wide, which leaves a thin gap as the
            // grid line. At z 1 they lie behind the boxes, which play at z 0.
            world_kit::Shape(world, "Cell", PrimitiveType::Quad, {float(x), float(y), 1},
                             {0.96f, 0.96f, 1}, cell, false, well->transform());
        }
    }
    // The top is at -0.65 + 0.15 = -0.5, the lower edge of row 0. The width of 5.6 about x 2 runs
    // from -0.8 to 4.8, out to the outer sides of both walls.
    world_kit::Shape(world, "Floor", PrimitiveType::Cube, {2, -0.65f, 0}, {5.6f, 0.3f, 1}, wall,
                     false, well->transform());
    // The inner side is at -0.5, the left edge of column 0; the right wall mirrors it at 4.5, the
    // right edge of column 4.
    world_kit::Shape(world, "WallLeft", PrimitiveType::Cube, {-0.65f, 4.5f, 0}, {0.3f, 10.6f, 1},
                     wall, false, well->transform());
    world_kit::Shape(world, "WallRight", PrimitiveType::Cube, {4.65f, 4.5f, 0}, {0.3f, 10.6f, 1},
                     wall, false, well->transform());
    // Stands where Boxes::Swap puts the held box, at kHoldX and y 0, but behind it.
    world_kit::Shape(world, "HoldSlot", PrimitiveType::Quad, {Boxes::kHoldX, 0, 1}, {1.2f, 1.2f, 1},
                     cell, false, well->transform());
    world_kit::WorldText(world, "HoldLabel", "HOLD", {Boxes::kHoldX, 1.0f, 0}, 0.45f,
                         scene_kit::Hex(0xb8c4d6), well->transform());
    // The text is written out by hand, so it must change together with Grid::goaltotal.
    world_kit::WorldText(world, "Goal", "= 10", {Boxes::kHoldX, 4.5f, 0}, 0.7f,
                         scene_kit::Hex(0xf0b232), well->transform());
}

void BuildGame(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    engine::Camera* camera = SceneCamera(world);
    // Boxes::SetMovingSound looks for this source on the main camera. It starts disabled and
    // loops, so the slide sound is heard from a sideways step until it is switched off.
    auto* sound = camera->gameObject()->AddComponent<engine::SoundSource>();
    sound->SetClipPath("AudioClip/slide3");
    sound->loop = true;
    sound->SetEnabled(false);
    BuildWell(world);
    engine::GameObject* canvas = scene_kit::RootCanvas(world, "HUD", 0, kDesign, 1);
    engine::GameObject* help = scene_kit::Rect(canvas, "Help", {0.5f, 0}, {0, 20}, {1060, 70});
    scene_kit::AddText(help, "Left/Right move, Down drops, Shift holds", 40,
                       scene_kit::Hex(0xb8c4d6));
    engine::GameObject* spawner = world.CreateGameObject("SpawnBox");
    // Row 9, the top row of the well: every cell check stays inside it.
    spawner->transform()->SetPosition({2, 9, 0});
    spawner->AddComponent<SpawnBox>()->boxList = AllBoxTemplates();
}

void BuildMenu(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    SceneCamera(world);
    engine::GameObject* thrower = world.CreateGameObject("MainMenu");
    thrower->transform()->SetPosition({-2.5f, -2.5f, 0});
    // MainMenu throws boxes along its object's own right, so a turn of 50 degrees from the lower
    // left sends them up across the screen. This scene has no well, so the boxes neither fall by
    // steps nor answer the keys.
    thrower->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 50));
    auto* menu = thrower->AddComponent<MainMenu>();
    menu->boxList = AllBoxTemplates();
    engine::GameObject* canvas = scene_kit::RootCanvas(world, "Menu", 0, kDesign, 1);
    engine::GameObject* title = scene_kit::Rect(canvas, "Title", {0.5f, 1}, {0, -200}, {1000, 160});
    scene_kit::AddText(title, "Number Boxes", 110);
    engine::GameObject* rule = scene_kit::Rect(canvas, "Rule", {0.5f, 1}, {0, -340}, {1000, 80});
    scene_kit::AddText(rule, "Make rows or columns that add up to 10", 44,
                       scene_kit::Hex(0xb8c4d6));
    // Both handlers keep a plain pointer to the MainMenu component, so they must not run after it
    // is gone.
    scene_kit::Button(canvas, "Play", {0.5f, 0.5f}, {0, 0}, {520, 150}, scene_kit::Hex(0x3f8f5a),
                      "Play", menu, [menu] { menu->Play(); });
    scene_kit::Button(canvas, "Quit", {0.5f, 0.5f}, {0, -190}, {520, 150}, scene_kit::Hex(0x7a3b3b),
                      "Quit", menu, [menu] { menu->Quit(); });
}

void BuildEnd(engine::World& world) {
    scene_kit::EventSystem(world);
    SceneCamera(world);
    engine::GameObject* canvas = scene_kit::RootCanvas(world, "End", 0, kDesign, 1);
    engine::GameObject* title =
        scene_kit::Rect(canvas, "Title", {0.5f, 0.5f}, {0, 260}, {1000, 160});
    scene_kit::AddText(title, "Game over", 110);
    // These handlers need no component, just the world, which they hold by reference and which
    // must outlive the buttons.
    scene_kit::Button(canvas, "Again", {0.5f, 0.5f}, {0, 0}, {520, 150}, scene_kit::Hex(0x3f8f5a),
                      "Play again", nullptr, [&world] { world.LoadScene("Game"); });
    scene_kit::Button(canvas, "Menu", {0.5f, 0.5f}, {0, -190}, {520, 150}, scene_kit::Hex(0x3b5a7a),
                      "Menu", nullptr, [&world] { world.LoadScene("Menu"); });
}

}  // namespace

std::string BoxTemplate(int n) {
    return "NumberBoxes/Box" + std::to_string(n);
}

engine::SceneTable Scenes() {
    engine::SceneTable table;
    // Menu stays first, as Boxes::Start goes back to scene 0 when a new box has no room. The names
    // must match those passed to LoadScene.
    table.Add("Menu", BuildMenu);
    table.Add("Game", BuildGame);
    table.Add("End", BuildEnd);
    return table;
}

}  // namespace number_boxes
