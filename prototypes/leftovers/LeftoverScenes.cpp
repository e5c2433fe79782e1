/*
 * Builds four small scenes in code and hands them out as a table of names and builder functions.
 * Each builder makes its cameras, objects and canvas, then wires components to each other by
 * object id or by pointers captured in button handlers. Those pointers are raw, so a captured
 * component has to live as long as its button. Scene names passed to LoadScene and LoadLevel must
 * match those in Scenes(). Only the catch scene registers templates, which its dropper and ground
 * then name.
 */
#include "prototypes/leftovers/LeftoverScenes.h"

#include <functional>
#include <string>

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/leftovers/AudioMaster.h"
#include "prototypes/leftovers/Cameras.h"
#include "prototypes/leftovers/Dropper.h"
#include "prototypes/leftovers/Labels.h"
#include "prototypes/leftovers/Lifetimes.h"
#include "prototypes/leftovers/Movers.h"
#include "prototypes/leftovers/SceneFlow.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace leftovers {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;
using scene_kit::Hex;
using world_palette::Kind;

const Color kBackdrop = Hex(0x1b2233);
const Color kButton = Hex(0x3b5a7a);

// A button that runs `down` while pressed and `up` when let go.
void HoldButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position,
                const std::string& caption, const engine::Component* owner,
                std::function<void()> down, std::function<void()> up) {
    // The click callback stays null: movement has to begin on the press and end on the release,
    // and a click gives only one event.
    engine::ui::Button* b = scene_kit::Button(parent, name, anchor, position, {300, 150}, kButton,
                                              caption, nullptr, nullptr);
    auto* trigger = b->gameObject()->AddComponent<engine::ui::EventTrigger>();
    trigger->Get(engine::ui::EventTriggerType::PointerDown)
        .Add(owner, [down](engine::ui::PointerEventData&) { down(); });
    trigger->Get(engine::ui::EventTriggerType::PointerUp)
        .Add(owner, [up](engine::ui::PointerEventData&) { up(); });
}

void BackButton(GameObject* canvas) {
    scene_kit::Button(canvas, "Back", {0, 1}, {30, -30}, {260, 120}, Hex(0x55607a), "Menu", nullptr,
                      [canvas] { canvas->world().LoadScene("Menu"); });
}

void RegisterTemplates(engine::World& world) {
    world.RegisterTemplate(kDropTemplate, [](engine::World& w, engine::Transform* parent) {
        GameObject* o = w.CreateGameObject("Drop", parent);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->gravityScale = 0.35f;
        // A radius of 0.3 matches the sphere drawn 0.6 across, so a ball touches things where it
        // appears to.
        o->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
        world_kit::Shape(w, "Look", PrimitiveType::Sphere, {}, {0.6f, 0.6f, 0.6f},
                         world_palette::Of(Kind::Pickup), true, o->transform());
        return o;
    });
    world.RegisterTemplate(kSplashTemplate, [](engine::World& w, engine::Transform* parent) {
        GameObject* o = w.CreateGameObject("Splash", parent);
        o->AddComponent<Destroy>()->lifetime = 1.5f;
        world_kit::Shape(w, "Look", PrimitiveType::Quad, {}, {0.9f, 0.25f, 1},
                         world_palette::Shade(Kind::Pickup, -0.35f), false, o->transform());
        return o;
    });
}

void BuildSplash(engine::World& world) {
    scene_kit::EventSystem(world);
    world_kit::OrthographicCamera(world, {0, 0, -10}, 5, kBackdrop);
    GameObject* canvas = scene_kit::RootCanvas(world, "Splash", 0);
    canvas->AddComponent<Change_scene>();
    scene_kit::AddText(scene_kit::Rect(canvas, "Title", {0.5f, 0.5f}, {0, 120}, {1000, 200}),
                       "Leftover scenes", 110);
    scene_kit::AddText(scene_kit::Rect(canvas, "Note", {0.5f, 0.5f}, {0, -60}, {1000, 100}),
                       "The menu follows in a moment", 48, Hex(0xb8c4d6));
}

void BuildLoadingScreen(GameObject* canvas, LoadingManager* loader) {
    GameObject* screen = scene_kit::Fill(canvas, "Loading");
    scene_kit::AddImage(screen, Color{0, 0, 0, 0.85f});
    scene_kit::AddText(scene_kit::Rect(screen, "Caption", {0.5f, 0.5f}, {0, 140}, {900, 120}),
                       "Loading", 80);
    GameObject* bar = scene_kit::Rect(screen, "Slider", {0.5f, 0.5f}, {0, 0}, {800, 60});
    scene_kit::AddImage(bar, Hex(0x333c50));
    GameObject* fill = scene_kit::Fill(bar, "Fill");
    scene_kit::AddImage(fill, Hex(0x4fa3e0), false);
    // The slider sits on the bar and is told which child is its fill, while the loader gets the
    // bar's id, not the fill's.
    auto* slider = bar->AddComponent<engine::ui::Slider>();
    slider->fillImage = fill->id();
    GameObject* text = scene_kit::Rect(screen, "Progress", {0.5f, 0.5f}, {0, -100}, {400, 100});
    scene_kit::AddText(text, "0%", 64);
    loader->loadingScreen = screen->id();
    loader->sliderLoading = bar->id();
    loader->progressText = text->id();
    // Hidden last, once the loader holds the ids it needs to reach the screen later.
    screen->SetActive(false);
}

void BuildMenu(engine::World& world) {
    scene_kit::EventSystem(world);
    world_kit::OrthographicCamera(world, {0, 0, -10}, 5, kBackdrop);
    GameObject* music = world.CreateGameObject("AudioMaster");
    // Each build of the menu makes another AudioMaster. On a return to the menu the earlier one is
    // still there, and this one removes itself in Start.
    auto* audio = music->AddComponent<AudioMaster>();
    // Order matters: index 0 is the layer left unmuted at the start, and each "+ layer" press
    // brings in the next path. The paths must be set before Start hands them to the sources.
    audio->audioClips = {"AudioClip/bgm",    "AudioClip/slide0", "AudioClip/slide1",
                         "AudioClip/slide2", "AudioClip/slide3", "AudioClip/slide4",
                         "AudioClip/slide5", "AudioClip/slide6", "AudioClip/slide7"};
    // PlayBirdSFX cycles through the first three, and the Chime button's index 4 is the last,
    // openbox.
    audio->sfxClips = {"AudioClip/click", "AudioClip/coin", "AudioClip/coindone",
                       "AudioClip/gamehint", "AudioClip/openbox"};
    GameObject* canvas = scene_kit::RootCanvas(world, "Menu", 0);
    auto* loader = canvas->AddComponent<LoadingManager>();
    auto* start = canvas->AddComponent<Press_Start>();
    scene_kit::AddText(scene_kit::Rect(canvas, "Title", {0.5f, 1}, {0, -160}, {1000, 160}), "Menu",
                       110);
    scene_kit::Button(canvas, "RollingBall", {0.5f, 1}, {0, -400}, {700, 150}, kButton,
                      "Rolling ball", loader, [loader] { loader->LoadLevel("test_Scene"); });
    scene_kit::Button(canvas, "Catch", {0.5f, 1}, {0, -580}, {700, 150}, kButton, "Catch", loader,
                      [loader] { loader->LoadLevel("Catch"); });
    scene_kit::Button(canvas, "Start", {0.5f, 1}, {0, -760}, {700, 150}, Hex(0x3f8f5a), "Start",
                      start, [start] { start->click(); });
    scene_kit::Button(canvas, "Quit", {0.5f, 1}, {0, -940}, {700, 150}, Hex(0x7a3b3b), "Quit",
                      loader, [loader] { loader->QuitApp(); });
    scene_kit::AddText(scene_kit::Rect(canvas, "MusicTitle", {0.5f, 0}, {0, 620}, {1000, 90}),
                       "Music layers", 56, Hex(0xb8c4d6));
    // The buttons reach whichever music player survives.
    auto on = [](std::function<void(AudioMaster&)> f) {
        // f is copied into the returned handler, which looks the player up at each press.
        // Capturing `audio` instead would tie the buttons to an instance that removes itself when
        // an older one exists.
        return [f] {
            if (AudioMaster* m = AudioMaster::audMast()) f(*m);
        };
    };
    const struct {
        const char* name;
        const char* caption;
        std::function<void(AudioMaster&)> action;
    } controls[] = {
        {"AddLayer", "+ layer", [](AudioMaster& m) { m.AddLayer(); }},
        {"RemoveLayer", "- layer", [](AudioMaster& m) { m.RemoveLayer(); }},
        {"Default", "Default", [](AudioMaster& m) { m.Default(); }},
        {"Custom5", "Five", [](AudioMaster& m) { m.Custom(5); }},
        {"Bird", "Bird", [](AudioMaster& m) { m.PlayBirdSFX(); }},
        {"Sfx4", "Chime", [](AudioMaster& m) { m.PlaySFX(4); }},
    };
    // Three columns by two rows: i = 4 gives column 1 and row 1, so x is 0 and y is 270. The bound
    // of 6 has to match the table's length.
    for (int i = 0; i < 6; ++i) {
        const float x = -340.0f + 340.0f * static_cast<float>(i % 3);
        const float y = 440.0f - 170.0f * static_cast<float>(i / 3);
        scene_kit::Button(canvas, controls[i].name, {0.5f, 0}, {x, y}, {300, 140}, Hex(0x4a3b6b),
                          controls[i].caption, nullptr, on(controls[i].action));
    }
    BuildLoadingScreen(canvas, loader);
}

void BuildRollingBall(engine::World& world) {
    scene_kit::EventSystem(world);
    // The camera starts at (0, 15, -25), the place CameraFollow aims for with a zero offset, save
    // for the ball's height of 0.5, so the view barely moves at the start.
    engine::Camera* camera =
        world_kit::PerspectiveCamera(world, {0, 15, -25}, {0, 0, 0}, 50, world_palette::kSky);
    world_kit::SunLight(world, {0.4f, -1, 0.6f});
    // One unit thick and centred at -0.5, so its top lies at y = 0 and the ball, centred at 0.5,
    // rests on it.
    world_kit::Shape(world, "Floor", PrimitiveType::Cube, {0, -0.5f, 0}, {20, 1, 20},
                     world_palette::Of(Kind::Ground))
        ->GetComponent<engine::PrimitiveRenderer>()
        ->ground = true;
    world.Find("Floor")->AddComponent<engine::BoxCollider>();
    GameObject* ball = world_kit::Shape(world, "Ball", PrimitiveType::Sphere, {0, 0.5f, 0},
                                        Vector3::one(), world_palette::Of(Kind::Player));
    ball->SetTag("Player");
    ball->AddComponent<engine::ContactShadow>();
    ball->AddComponent<engine::SphereCollider>();
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->drag = 0.3f;
    auto* roll = ball->AddComponent<goLeftRight>();
    camera->gameObject()->AddComponent<CameraFollow>()->target = ball->id();
    // The wall box: its children's colliders mark the edges of the field.
    GameObject* walls = world.CreateGameObject("Walls");
    auto* wall = walls->AddComponent<WallScript>();
    wall->Character = ball->id();
    // Each wall is 1 thick and centred 9.5 out, so it covers 9 to 10: flush with the floor's edge,
    // leaving a field 18 wide inside.
    const struct {
        Vector3 at, size;
    } sides[] = {{{-9.5f, 0.5f, 0}, {1, 1, 20}},
                 {{9.5f, 0.5f, 0}, {1, 1, 20}},
                 {{0, 0.5f, 9.5f}, {20, 1, 1}},
                 {{0, 0.5f, -9.5f}, {20, 1, 1}}};
    for (const auto& s : sides) {
        GameObject* side =
            world_kit::Shape(world, "Wall", PrimitiveType::Cube, s.at, s.size,
                             world_palette::Of(Kind::Wall), true, walls->transform());
        side->AddComponent<engine::BoxCollider>();
    }
    // A minimap: a second camera above the ball.
    GameObject* mini = world.CreateGameObject("MinimapCamera");
    // Placed high and turned 90 degrees about x to look straight down. CameraManager follows with
    // a distance of 0, so the ball stays in the middle of the map.
    mini->transform()->SetPosition({0, 30, 0});
    mini->transform()->SetEulerAngles({90, 0, 0});
    auto* miniCam = mini->AddComponent<engine::Camera>();
    // The viewport runs to 0.98 both ways (0.68 + 0.3 and 0.74 + 0.24), a corner inset with a 0.02
    // margin.
    miniCam->rect = {0.68f, 0.74f, 0.3f, 0.24f};
    miniCam->depth = 1;
    miniCam->orthographic = true;
    miniCam->orthographicSize = 12;
    miniCam->backgroundColor = Hex(0x222a3a);
    auto* follow = mini->AddComponent<CameraManager>();
    follow->target = ball->id();
    follow->height = 30;
    follow->distance = 0;
    // Sits on the minimap object, so CameraId::cameraId() answers this camera, not the main one.
    // Its Start reads the Camera from the same object.
    mini->AddComponent<CameraId>();

    GameObject* canvas = scene_kit::RootCanvas(world, "HUD", 0);
    BackButton(canvas);
    HoldButton(
        canvas, "Left", {0, 0}, {60, 60}, "Left", roll, [roll] { roll->MoveMeLeft(); },
        [roll] { roll->StopMeLeft(); });
    HoldButton(
        canvas, "Right", {1, 0}, {-60, 60}, "Right", roll, [roll] { roll->MoveMeRight(); },
        [roll] { roll->StopMeRight(); });
    GameObject* banner = scene_kit::Rect(canvas, "Banner", {0.5f, 0}, {0, 260}, {1000, 100});
    scene_kit::AddText(banner, "Roll the ball!", 64);
    banner->AddComponent<DestroyForTime>()->Time = 3;
    GameObject* overlay = scene_kit::Fill(canvas, "Instructions");
    scene_kit::AddImage(overlay, Color{0, 0, 0, 0.7f});
    scene_kit::AddText(scene_kit::Rect(overlay, "Text", {0.5f, 0.5f}, {0, 0}, {1000, 400}),
                       "Hold Left or Right to roll the ball.\nTap or press Space to start.", 52);
    // Placed on the canvas and not on the overlay: it switches the overlay off, and on an inactive
    // object it would no longer get its own updates.
    canvas->AddComponent<InstructionsScript>()->instructions = overlay->id();
}

void BuildCatch(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    engine::Camera* camera =
        world_kit::OrthographicCamera(world, {0, 0, -10}, 5, world_palette::kSky);
    GameObject* sky = world_kit::Shape(world, "Hills", PrimitiveType::Quad, {0, -3, 2}, {30, 3, 1},
                                       world_palette::Shade(Kind::Ground, 0.3f), false);
    sky->AddComponent<Parallax>();
    // Height 1 centred at -4.4 puts the top at -3.9, the groundY given to the dropper below. The
    // two must move together.
    GameObject* ground = world_kit::Shape(world, "Ground", PrimitiveType::Cube, {0, -4.4f, 0},
                                          {30, 1, 1}, world_palette::Of(Kind::Ground), false);
    auto* groundTrigger = ground->AddComponent<engine::BoxCollider2D>();
    groundTrigger->isTrigger = true;
    ground->AddComponent<Delete_Poop>()->Poopsplash = kSplashTemplate;

    GameObject* catcher =
        world_kit::Shape(world, "Catcher", PrimitiveType::Cube, {0, -2, 0}, {2.2f, 0.4f, 0.6f},
                         world_palette::Of(Kind::Player), false);
    auto* body = catcher->AddComponent<engine::Rigidbody2D>();
    // Without gravity the catcher hovers, and the drag slows it down when nothing pushes it.
    body->gravityScale = 0;
    body->freezeRotation = true;
    body->drag = 3;
    auto* catchZone = catcher->AddComponent<engine::BoxCollider2D>();
    catchZone->isTrigger = true;
    catcher->AddComponent<Delete_playerpop>();
    auto* lift = catcher->AddComponent<goUpDown>();
    catcher->AddComponent<LeanTouchInRect>();
    auto* smooth = camera->gameObject()->AddComponent<SmoothCamera>();
    smooth->target = catcher->id();

    GameObject* canvas = scene_kit::RootCanvas(world, "HUD", 0);
    BackButton(canvas);
    HoldButton(
        canvas, "Up", {1, 0}, {-60, 240}, "Up", lift, [lift] { lift->MoveMeUp(); },
        [lift] { lift->StopMeUp(); });
    HoldButton(
        canvas, "Down", {1, 0}, {-60, 60}, "Down", lift, [lift] { lift->MoveMeDown(); },
        [lift] { lift->StopMeDown(); });
    GameObject* rows = scene_kit::Rect(canvas, "Rows", {0, 0.5f}, {30, 0}, {160, 800});
    auto* qo = rows->AddComponent<QoGameController>();
    for (int i = 0; i < 8; ++i) {
        // Eight rows 100 apart, each 90 high, fill the 800-unit box with gaps of 10: row 3 hangs
        // at y = -300.
        GameObject* row = scene_kit::Rect(rows, "Row" + std::to_string(i), {0.5f, 1},
                                          {0, -100.0f * i}, {160, 90});
        scene_kit::AddText(row, "", 56, Hex(0x1b2233));
        qo->rowText[static_cast<size_t>(i)] = row->id();
    }
    GameObject* score = scene_kit::Rect(canvas, "RowScore", {0.5f, 1}, {0, -60}, {600, 100});
    scene_kit::AddText(score, "Score: 1", 64, Hex(0x1b2233));
    qo->scoreText = score->id();
    GameObject* points = scene_kit::Rect(canvas, "Score", {0.5f, 1}, {0, -160}, {600, 90});
    scene_kit::AddText(points, "Score: 0", 48, Hex(0x1b2233));
    // Needs to be on the object with the text, because Update_Score looks for the label on its own
    // object. This score is separate from the row score above.
    auto* label = points->AddComponent<Score>();
    // Writes the fixed number 10 and adds nothing, so further presses leave the label as it is.
    scene_kit::Button(canvas, "Bonus", {0, 0}, {30, 60}, {300, 150}, Hex(0x4a3b6b), "Score 10",
                      label, [label] { label->Update_Score(10); });

    GameObject* dropper = world.CreateGameObject("Dropper");
    // One unit above the top edge of the camera's starting view, which reaches y = 5, so balls
    // come in from out of sight.
    dropper->transform()->SetPosition({0, 6, 0});
    auto* drops = dropper->AddComponent<Dropper>();
    drops->dropTemplate = kDropTemplate;
    // A ball touches this ground with its centre at -3.6, below the -3.3 limit for a catch; at the
    // catcher's starting height contact comes at about -1.5, well above it.
    drops->groundY = -3.9f;
    // The id of the object that holds QoGameController, since Dropper looks that component up on
    // it to raise blockNum.
    drops->counter = rows->id();
}

}  // namespace

// The names are the keys for loading: renaming one means changing the string in the buttons that
// load it too.
engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add("Splash", BuildSplash);
    table.Add("Menu", BuildMenu);
    table.Add("test_Scene", BuildRollingBall);
    table.Add("Catch", BuildCatch);
    return table;
}

}  // namespace leftovers
