/*
 * Builds the menu and the level scenes entirely in code. Scenes() registers a builder under each
 * scene name; BuildMenu lays out the level picker, and BuildLevel turns the result of LayoutFor
 * into camera, floor, fence, diamonds, figure and interface. Components refer to other objects by
 * id, so an object has to be made before its id can be stored. In a level most of these ids end up
 * in the PlayerBehaviourScript that BuildFigure adds, which BuildLevel and BuildGameOver then fill
 * in.
 */
#include "prototypes/diamond_levels/DiamondScenes.h"

#include <algorithm>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/diamond_levels/ChangeSceneScript.h"
#include "prototypes/diamond_levels/ChooseLevelScript.h"
#include "prototypes/diamond_levels/DiamondLevels.h"
#include "prototypes/diamond_levels/DiamondScript.h"
#include "prototypes/diamond_levels/LevelBehaviours.h"
#include "prototypes/diamond_levels/PlayerBehaviourScript.h"
#include "toolkit/views/KeepWidthInView.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace diamond_levels {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using scene_kit::Hex;

const Color kBackdrop = Hex(0x141a2b);
using world_palette::Kind;
constexpr Color kFloor = world_palette::Of(Kind::Ground);
constexpr Color kFigure = world_palette::Of(Kind::Player);
constexpr Color kDiamond = world_palette::Of(Kind::Pickup);
constexpr Color kTerminator = world_palette::Of(Kind::Enemy);
const Color kGreen = Hex(0x5ee07a);  // the interface's checks and counts
const Color kButton = Hex(0x3b5a7a);

// Both builders call this, so a level opened without the menu has its settings too. A copy that
// meets an earlier one destroys itself in ChangeSceneScript::Awake.
GameObject* GlobalData(engine::World& world) {
    GameObject* o = world.CreateGameObject("GlobalData");
    o->AddComponent<ChangeSceneScript>();
    return o;
}

// Returns the Text rather than its object, so a caller can set the alignment or go on to the
// object's id.
engine::ui::Text* Label(GameObject* parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, const std::string& text,
                        int fontSize, Color color = Color::white()) {
    return scene_kit::AddText(scene_kit::Rect(parent, name, anchor, at, size), text, fontSize,
                              color);
}

engine::ui::Toggle* MusicToggle(GameObject* parent) {
    GameObject* box = scene_kit::Rect(parent, "Music", {0.5f, 0}, {0, 420}, {600, 120});
    scene_kit::AddImage(box, Hex(0x26324d));
    GameObject* mark = scene_kit::Rect(box, "Box", {0, 0.5f}, {30, 0}, {80, 80});
    scene_kit::AddImage(mark, Hex(0x10151f), false);
    GameObject* check = scene_kit::Rect(mark, "Check", {0.5f, 0.5f}, {0, 0}, {56, 56});
    auto* checkImage = scene_kit::AddImage(check, kGreen, false);
    Label(box, "Caption", {0, 0.5f}, {140, 0}, {440, 100}, "Music", 60)->alignment =
        engine::ui::TextAnchor::MiddleLeft;
    // The toggle sits on the whole box, while the check mark alone is its graphic. No handler is
    // added here: ChooseLevelScript::Start finds the toggle by id, sets its state and listens to
    // it.
    auto* toggle = box->AddComponent<engine::ui::Toggle>();
    toggle->SetGraphic(checkImage);
    return toggle;
}

void BuildMenu(engine::World& world) {
    scene_kit::EventSystem(world);
    GlobalData(world);
    world_kit::OrthographicCamera(world, {0, 0, -10}, 5, kBackdrop);
    GameObject* canvas = scene_kit::RootCanvas(
        world, "Menu", 0, {scene_kit::kDesignWidth, scene_kit::kDesignHeight}, 0);
    Label(canvas, "Title", {0.5f, 1}, {0, -180}, {1000, 180}, "Diamond Levels", 120, kDiamond);
    Label(canvas, "Help", {0.5f, 1}, {0, -340}, {1000, 140},
          "Tap or press Space to turn.\nTake every diamond, avoid the red blocks.", 46,
          Hex(0xb8c4d6));
    // The texts given here are only starting values; ChooseLevelScript::Update replaces them once
    // it has the global data.
    auto* level = Label(canvas, "Level", {0.5f, 0.5f}, {0, 220}, {700, 140}, "Level: 1", 96);
    auto* score = Label(canvas, "HighScore", {0.5f, 0.5f}, {0, 90}, {900, 100}, "High Score: 0", 64,
                        Hex(0xffe082));
    // Made before the arrow buttons because their callbacks capture the pointer. playButton and
    // musicToggle are filled in further down, and must be set before Start looks them up.
    auto* menu = canvas->AddComponent<ChooseLevelScript>();
    menu->levelText = level->gameObject()->id();
    menu->highScoreText = score->gameObject()->id();
    scene_kit::Button(canvas, "Prev", {0.5f, 0.5f}, {-420, 220}, {150, 150}, kButton, "<", menu,
                      [menu] { menu->decreaseLevel(); });
    scene_kit::Button(canvas, "Next", {0.5f, 0.5f}, {420, 220}, {150, 150}, kButton, ">", menu,
                      [menu] { menu->increaseLevel(); });
    // Has no callback of its own: ChooseLevelScript::Start adds the one that calls ChangeScene(),
    // with its check of the level before.
    auto* play = scene_kit::Button(canvas, "Play", {0.5f, 0.5f}, {0, -120}, {600, 170},
                                   Hex(0x3f8f5a), "Play", nullptr, nullptr);
    menu->playButton = play->gameObject()->id();
    menu->musicToggle = MusicToggle(canvas)->gameObject()->id();
    scene_kit::Button(canvas, "Site", {0.5f, 0}, {0, 240}, {600, 120}, Hex(0x4a3b6b),
                      "Our web page", nullptr, [] {
                          // Looked up at the click, not while building, since the GlobalData made
                          // above may be a second copy that has removed itself.
                          if (ChangeSceneScript* g = ChangeSceneScript::Instance())
                              g->gotoOfficialSite();
                      });
    Label(canvas, "Quit", {0.5f, 0}, {0, 80}, {1000, 80}, "Escape quits", 40, Hex(0x7d8aa3));
}

// Makes the animations of a diamond: a looping spin, and a short vanishing clip that the
// "Disappear" trigger leads to.
engine::ControllerPtr DiamondAnimations() {
    auto spin = engine::AnimationClip::Make("Spin", 2, true);
    // Half a turn per second. The last key, 360 degrees, is the same orientation as the first, so
    // the loop shows no jump.
    spin->rotation = {{0, {0, 0, 0}}, {1, {0, 180, 0}}, {2, {0, 360, 0}}};
    auto gone = engine::AnimationClip::Make("Disappear", 0.35f);
    // Starts at 0.6, the scale Diamond gives the cube, so the change of clip does not make the
    // size jump; it swells to 0.9 and then shrinks to nothing.
    gone->scale = {{0, {0.6f, 0.6f, 0.6f}}, {0.15f, {0.9f, 0.9f, 0.9f}}, {0.35f, {0, 0, 0}}};
    // Placed at the very end of the clip, when the scale has reached zero. A change of the clip's
    // length has to move this time and the last key as well.
    gone->AddEvent(0.35f, "HideThis");
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Disappear", engine::AnimatorParameterType::Trigger)
        .AddState("Spin", spin)
        .AddState("Disappear", gone)
        .AddTransition({.from = "", .to = "Disappear", .conditions = {{"Disappear"}}});
    return c;
}

// Takes a spot on the path as LayoutFor gives it, at y = 0, and lifts it by 0.5 to the height of
// the figure's centre, so that the two meet.
void Diamond(engine::World& world, Vector3 at, const engine::ControllerPtr& animations) {
    GameObject* d = world_kit::Shape(world, "Diamond", PrimitiveType::Cube,
                                     at + Vector3{0, 0.5f, 0}, {0.6f, 0.6f, 0.6f}, kDiamond);
    d->SetTag("Diamond");
    d->AddComponent<engine::ContactShadow>();
    auto* zone = d->AddComponent<engine::SphereCollider>();
    // A trigger reports the touch without standing in the figure's way.
    zone->isTrigger = true;
    zone->radius = 0.6f;
    d->AddComponent<engine::Animator>()->SetController(animations);
    d->AddComponent<engine::SoundSource>()->SetClipPath("AudioClip/coin");
    d->AddComponent<DiamondScript>();
}

// Makes one side of the fence; `at` is the middle of the block and `size` its full extent.
void Terminator(engine::World& world, Vector3 at, Vector3 size) {
    GameObject* t =
        world_kit::Shape(world, "Terminator", PrimitiveType::Cube, at, size, kTerminator);
    t->SetTag("Terminator");
    t->AddComponent<engine::BoxCollider>()->isTrigger = true;
}

// The end screen: result, score, high score and the three actions.
GameObject* BuildGameOver(GameObject* canvas, PlayerBehaviourScript* figure) {
    GameObject* over = scene_kit::Fill(canvas, "GameOver");
    scene_kit::AddImage(over, Color{0, 0, 0, 0.55f});
    // The three labels start empty. Their ids go to the figure's script, which is why the figure
    // has to exist before this screen is built.
    figure->gameOverText =
        Label(over, "Result", {0.5f, 0.5f}, {0, 420}, {1000, 180}, "", 120, kDiamond)
            ->gameObject()
            ->id();
    figure->currentScoreText =
        Label(over, "Score", {0.5f, 0.5f}, {0, 260}, {1000, 110}, "", 72)->gameObject()->id();
    figure->highScoreText =
        Label(over, "HighScore", {0.5f, 0.5f}, {0, 150}, {1000, 100}, "", 60, Hex(0xffe082))
            ->gameObject()
            ->id();
    // One component on the screen itself serves all three buttons, so it is made before them and
    // captured in their callbacks.
    auto* actions = over->AddComponent<LevelBehaviours>();
    scene_kit::Button(over, "Restart", {0.5f, 0.5f}, {0, -40}, {600, 150}, kButton, "Restart",
                      actions, [actions] { actions->restartLevel(); });
    auto* next = scene_kit::Button(over, "Next", {0.5f, 0.5f}, {0, -220}, {600, 150}, Hex(0x3f8f5a),
                                   "Next level", actions, [actions] { actions->nextLevel(); });
    scene_kit::Button(over, "Menu", {0.5f, 0.5f}, {0, -400}, {600, 150}, Hex(0x55607a), "Main menu",
                      actions, [actions] { actions->loadMainMenu(); });
    actions->nextLevelButton = next->gameObject()->id();
    // The "Next level" button is known to both scripts, the one on this screen and the figure's.
    figure->nextLevelButton = next->gameObject()->id();
    // Hidden only after everything is built and wired. The caller stores the returned object's id
    // in gameOverCanvas, so the figure's script can reach the screen while it is hidden.
    over->SetActive(false);
    return over;
}

// Builds the figure at the start of the path, with collider, body and script on an unscaled parent
// and the visible shapes as its children. The children move with it, and their scales do not
// affect the collider.
GameObject* BuildFigure(engine::World& world, const LevelLayout& layout) {
    GameObject* figure = world.CreateGameObject("Figure");
    figure->transform()->SetPosition({0, 0.5f, 0});
    auto* body = figure->AddComponent<engine::Rigidbody>();
    // Kinematic bodies are not moved by gravity or collisions, so the figure goes only where code
    // puts it.
    body->isKinematic = true;
    // Half of the 0.7 that the visible ball measures, so what touches matches what is seen.
    figure->AddComponent<engine::SphereCollider>()->radius = 0.35f;
    figure->AddComponent<engine::ContactShadow>();
    world_kit::Shape(world, "Body", PrimitiveType::Sphere, {}, {0.7f, 0.7f, 0.7f}, kFigure, true,
                     figure->transform());
    // Made with a scale of zero and therefore invisible until its clip plays. The clip ends at
    // zero as well, so the sparkle vanishes without being switched off.
    GameObject* sparkle = world_kit::Shape(world, "Sparkle", PrimitiveType::Sphere, {}, {},
                                           Color{1, 1, 1, 0.45f}, false, figure->transform());
    auto* burst = sparkle->AddComponent<engine::Animation>();
    auto clip = engine::AnimationClip::Make("Sparkle", 0.3f);
    clip->scale = {{0, {0.5f, 0.5f, 0.5f}}, {0.12f, {1.6f, 1.6f, 1.6f}}, {0.3f, {0, 0, 0}}};
    burst->AddClip(clip);
    auto* player = figure->AddComponent<PlayerBehaviourScript>();
    // Speed and step budget come from the level's layout; the slowdown values below are the same
    // for every level.
    player->speed = layout.speed;
    player->stepsLeft = layout.stepsLeft;
    player->slowdownDelta = 0.01f;
    player->slowdownMinimal = 0.1f;
    player->particleEffect = sparkle->id();
    return figure;
}

// Builds one level from its layout. The order matters in two places: the figure comes before the
// interface, whose ids are stored in its script, and the floor, fence and camera all need the
// widened bounds worked out first.
void BuildLevel(engine::World& world, int level) {
    scene_kit::EventSystem(world);
    GlobalData(world);
    const LevelLayout layout = LayoutFor(level);
    // The distance from the outermost corners of the path to the middle of the fence. The fence is
    // 1 thick, so 2 units stay free beyond the path's line.
    const float margin = 2.5f;
    const Vector3 lo = layout.min - Vector3{margin, 0, margin};
    const Vector3 hi = layout.max + Vector3{margin, 0, margin};
    // For level 1 the corners span x 0 to 6 and z -4 to 0. With the margin that is -2.5 to 8.5 and
    // -6.5 to 2.5, so the centre is (3, 0, -2) and the size 11 by 9.
    const Vector3 centre = (lo + hi) * 0.5f;
    const Vector3 size = hi - lo;
    // A camera from above and behind that sees the whole fence.
    const float reach = std::max(size.x * 1.45f, size.z * 1.1f) + 3;
    // Level 1 has a reach of max(15.95, 9.9) + 3 = 18.95, which puts the camera about 16.1 above
    // the centre and 9.5 behind it.
    engine::Camera* camera = world_kit::PerspectiveCamera(
        world, centre + Vector3{0, reach * 0.85f, -reach * 0.5f}, centre, 60, kBackdrop);
    world_kit::KeepWidth(camera, centre, 540.0f / 960.0f);  // the window it is made for
    world_kit::SunLight(world, {0.3f, -1, 0.5f});
    // Sunk by half its thickness of 0.2, so the top of the floor lies at y = 0, the height the
    // path is laid out on.
    GameObject* floorShape =
        world_kit::Shape(world, "Floor", PrimitiveType::Cube, centre - Vector3{0, 0.1f, 0},
                         {size.x, 0.2f, size.z}, kFloor);
    auto* floor = floorShape->GetComponent<engine::PrimitiveRenderer>();
    floor->sortingOrder = -1;  // under everything
    floor->ground = true;
    // The blocks are 1 high and centred at 0.5, so they stand on the floor. Each is 1 longer than
    // the floor's side, half a unit at either end, so the four overlap at the corners and leave no
    // gap.
    Terminator(world, {centre.x, 0.5f, hi.z}, {size.x + 1, 1, 1});
    Terminator(world, {centre.x, 0.5f, lo.z}, {size.x + 1, 1, 1});
    Terminator(world, {hi.x, 0.5f, centre.z}, {1, 1, size.z + 1});
    Terminator(world, {lo.x, 0.5f, centre.z}, {1, 1, size.z + 1});
    // One controller is made per level and handed to all its diamonds, rather than building the
    // clips again for each.
    const engine::ControllerPtr animations = DiamondAnimations();
    for (const Vector3& at : layout.diamonds)
        Diamond(world, at, animations);
    GameObject* figure = BuildFigure(world, layout);
    auto* player = figure->GetComponent<PlayerBehaviourScript>();

    GameObject* music = world.CreateGameObject("Music");
    auto* sound = music->AddComponent<engine::SoundSource>();
    sound->SetClipPath("AudioClip/bgm");
    sound->loop = true;
    sound->playOnAwake = true;
    player->audioSource = music->id();

    GameObject* canvas = scene_kit::RootCanvas(
        world, "HUD", 0, {scene_kit::kDesignWidth, scene_kit::kDesignHeight}, 0);
    // The labels shown during play hang under one object, whose id goes to playmodeCanvas, so they
    // can be switched together and apart from the end screen.
    GameObject* play = scene_kit::Fill(canvas, "Play");
    player->currentLevelText =
        Label(play, "Level", {0, 1}, {40, -40}, {500, 100}, "", 72)->gameObject()->id();
    // The statement above kept only the label's id, so the text is found again by its path. The
    // result is used without a null check: renaming "HUD", "Play" or "Level" means changing this
    // path too.
    world.Find("HUD/Play/Level")->GetComponent<engine::ui::Text>()->alignment =
        engine::ui::TextAnchor::MiddleLeft;
    auto* diamonds = Label(play, "Diamonds", {1, 1}, {-40, -40}, {500, 100}, "", 72, kDiamond);
    diamonds->alignment = engine::ui::TextAnchor::MiddleRight;
    player->diamondsLeftText = diamonds->gameObject()->id();
    auto* steps = Label(play, "Steps", {0.5f, 1}, {0, -170}, {1000, 100}, "", 80, kGreen);
    player->stepsLeftBarText = steps->gameObject()->id();
    Label(play, "StepsCaption", {0.5f, 1}, {0, -250}, {1000, 60}, "steps left", 40, Hex(0x9fb0c8));
    Label(play, "Hint", {0.5f, 0}, {0, 60}, {1040, 90}, "Tap or Space: turn. Escape: menu", 44,
          Hex(0xb8c4d6));
    player->playmodeCanvas = play->id();
    // Built last, because it writes further ids into the player's script and needs the canvas.
    player->gameOverCanvas = BuildGameOver(canvas, player)->id();
}

}  // namespace

engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add(kMenuScene, BuildMenu);
    // The level is captured by value, since a builder may run after the loop variable is gone.
    // LevelScene gives the same names that ChangeSceneScript loads, so the two stay in step.
    for (int level = 1; level <= kLevelCount; ++level)
        table.Add(LevelScene(level), [level](engine::World& w) { BuildLevel(w, level); });
    return table;
}

}  // namespace diamond_levels
