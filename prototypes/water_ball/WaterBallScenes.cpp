/*
 * Builds the splash and the match in code and hands out their builders through Scenes(). Both
 * register the singletons' template and define the same sixteen input axes, so either can be
 * loaded first. The match is put together in order of need: the ball before the swimmers that keep
 * its id, all swimmers before they are linked as teammates, the score object before the goals that
 * report to it. Objects refer to each other by ids set here, and Axis() gives the keys, the
 * swimmers and the splash the same axis names.
 */
#include "prototypes/water_ball/WaterBallScenes.h"

#include <string>
#include <tuple>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "platform/view3d/TextMesh.h"
#include "prototypes/water_ball/BallBehavior.h"
#include "prototypes/water_ball/GUIBehavior.h"
#include "prototypes/water_ball/GameStateManager.h"
#include "prototypes/water_ball/GoalBehavior.h"
#include "prototypes/water_ball/RespawnBehavior.h"
#include "prototypes/water_ball/Scoreboard.h"
#include "prototypes/water_ball/SingletonComponent.h"
#include "prototypes/water_ball/SplashScreen.h"
#include "prototypes/water_ball/SwimmerBehavior.h"
#include "toolkit/views/KeepWidthInView.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace water_ball {
namespace {

using engine::Color;
using engine::GameObject;
using engine::KeyCode;
using engine::PrimitiveType;
using engine::Vector3;
using scene_kit::Hex;

// The size in canvas units that the labels' positions and sizes are laid out for.
constexpr engine::Vector2 kDesign{1920, 1080};

using world_palette::Kind;
constexpr Color kWater = world_palette::Of(Kind::Water);
constexpr Color kDeck = world_palette::Of(Kind::Ground);
constexpr Color kRed = world_palette::Of(Kind::TeamA);
constexpr Color kBlue = world_palette::Of(Kind::TeamB);
constexpr Color kBall = world_palette::Of(Kind::Projectile);
const Color kSkin = Hex(0xf1c9a5);
// The splash screen's backdrop and call to start.
const Color kSplash = Hex(0x2f7fc1);
const Color kSplashText = Hex(0xf5d33a);

// One player's keys, in the order the table below fills them. The caption is written by hand, so a
// changed key must be changed there too.
struct Controls {
    KeyCode up, left, down, right, shoot, turbo;
    const char* caption;
};

// Four swimmers on one keyboard.
const Controls kControls[4] = {
    {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Q, KeyCode::E,
     "Red 1: W A S D, shoot Q, turbo E"},
    {KeyCode::T, KeyCode::F, KeyCode::G, KeyCode::H, KeyCode::R, KeyCode::Y,
     "Red 2: T F G H, shoot R, turbo Y"},
    {KeyCode::I, KeyCode::J, KeyCode::K, KeyCode::L, KeyCode::U, KeyCode::O,
     "Blue 1: I J K L, shoot U, turbo O"},
    {KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::Return,
     KeyCode::RightShift, "Blue 2: arrows, shoot Return, turbo Right Shift"},
};

// Axis("Shoot", 2) gives "Shoot2". Players count from 1 here, while kControls counts from 0.
std::string Axis(const char* kind, int n) {
    return kind + std::to_string(n);
}

void RegisterTemplates(engine::World& world) {
    // Only the recipe is stored; the object is made when the singleton loader instantiates the
    // template. A new game-wide singleton has to be added in this function to be found.
    world.RegisterTemplate(kSingletonsTemplate, [](engine::World& w, engine::Transform* parent) {
        GameObject* o = w.CreateGameObject("Singletons", parent);
        o->AddComponent<GameStateManager>();
        o->AddComponent<Scoreboard>();
        return o;
    });
}

// The parameter names must match the strings hashed in SwimmerBehavior::Start. Flip has no
// condition for its way back: it returns to Swim once the clip has played to its end.
engine::ControllerPtr SwimmerAnimations() {
    auto swim = engine::AnimationClip::Make("Swim", 0.8f, true);
    // A small bob; the first and last keys are equal, so the loop closes without a jump.
    swim->position = {{0, {0, 0, 0}}, {0.4f, {0, 0.08f, 0}}, {0.8f, {0, 0, 0}}};
    auto flip = engine::AnimationClip::Make("Flip", 0.5f);
    flip->rotation = {{0, {0, 0, 0}}, {0.5f, {0, 0, 360}}};
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Direction", engine::AnimatorParameterType::Float)
        .AddParameter("Speed", engine::AnimatorParameterType::Float)
        .AddParameter("DoFlip", engine::AnimatorParameterType::Bool)
        .AddState("Swim", swim)
        .AddState("Flip", flip)
        .AddTransition({.from = "Swim", .to = "Flip", .conditions = {{"DoFlip"}}})
        .AddTransition(
            {.from = "Flip", .to = "Swim", .conditions = {}, .hasExitTime = true, .exitTime = 1});
    return c;
}

// n runs from 1 to 4 across both teams and picks the input axes, while names and numbers restart
// for blue: n = 3 is "Blue1" and reads "Horizontal3".
GameObject* Swimmer(engine::World& world, int n, Vector3 at, bool red, engine::ObjectId ball,
                    const engine::ControllerPtr& animations) {
    GameObject* o =
        world.CreateGameObject((red ? "Red" : "Blue") + std::to_string(red ? n : n - 2));
    o->SetTag("Player");
    o->SetLayer(kNotHoldingLayer);
    o->transform()->SetPosition(at);
    // Each team starts facing the goal it attacks: 90 degrees looks along +x, where the blue goal
    // stands.
    o->transform()->SetEulerAngles({0, red ? 90.0f : -90.0f, 0});
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    // Against this drag a full stroke of 1000 * 0.012 = 12 settles at about 12 / 2.4 = 5 units per
    // second for a body of mass 1. Changing it also changes top speed and coasting.
    body->drag = 2.4f;
    // Collisions can neither lift nor turn the swimmer; its rotation comes from
    // SwimmerBehavior::Face alone.
    body->constraints = engine::FreezePositionY | engine::FreezeRotation;
    o->AddComponent<engine::CapsuleCollider>();
    // The catch zone. It must be a trigger sphere, as SetCatchZoneSize looks for exactly that and
    // sets its radius at Start.
    auto* zone = o->AddComponent<engine::SphereCollider>();
    zone->isTrigger = true;
    auto* swimmer = o->AddComponent<SwimmerBehavior>();
    swimmer->Player = red ? PlayerType::PlayerOne : PlayerType::PlayerTwo;
    // Position and size: x from -11.5 to 11.5 and z from -6.5 to 6.5, which stops a swimmer's
    // centre just short of the goal triggers at 11.8.
    swimmer->swimArea = {-11.5f, -6.5f, 23, 13};
    swimmer->HorizontalAxisName = Axis("Horizontal", n);
    swimmer->VerticalAxisName = Axis("Vertical", n);
    swimmer->ShootAxisName = Axis("Shoot", n);
    swimmer->TurboAxisName = Axis("Turbo", n);
    swimmer->BallScript = ball;
    GameObject* anchor = world.CreateGameObject("BallAnchor", o->transform());
    // In front of the swimmer and to one side; as a child it turns with the swimmer.
    anchor->transform()->SetLocalPosition({-1, 0, 1.3f});

    // The visible parts hang under a child of their own, so the bob and the flip move the picture
    // and not the physics body. SwimmerBehavior::Start finds the animator by searching the
    // children.
    GameObject* model = world.CreateGameObject("Model", o->transform());
    // The capsule stands upright by default; the 90 degree tilt below lays it along the swimming
    // direction.
    world_kit::Shape(world, "Body", PrimitiveType::Capsule, {0, -0.1f, -0.2f}, {0.8f, 0.6f, 0.8f},
                     red ? kRed : kBlue, true, model->transform())
        ->transform()
        ->SetLocalEulerAngles({90, 0, 0});
    world_kit::Shape(world, "Head", PrimitiveType::Sphere, {0, 0.15f, 0.55f}, {0.55f, 0.55f, 0.55f},
                     kSkin, true, model->transform());
    world_kit::Shape(world, "Cap", PrimitiveType::Sphere, {0, 0.3f, 0.5f}, {0.5f, 0.3f, 0.5f},
                     world_palette::Shade(red ? Kind::TeamA : Kind::TeamB, 0.45f), true,
                     model->transform());
    // Attached to the swimmer and not to the model, so the number does not bob or roll with the
    // animation.
    world_kit::WorldText(world, "Number", std::to_string(red ? n : n - 2), {0, 1.2f, 0}, 0.7f,
                         Color::white(), o->transform())
        ->transform()
        ->SetEulerAngles({60, 0, 0});
    model->AddComponent<engine::Animator>()->SetController(animations);
    // The height of the water's surface: its box is centred at -0.45 and 0.4 thick, so the top is
    // at -0.25.
    model->AddComponent<engine::ContactShadow>()->groundHeight = -0.25f;
    return o;
}

// The tag decides who scores: GoalBehavior gives the point to blue for "RedGoal" and to red for
// another tag.
GameObject* Goal(engine::World& world, const char* name, const char* tag, float x, Color color) {
    GameObject* goal = world.CreateGameObject(name);
    goal->SetTag(tag);
    goal->transform()->SetPosition({x, 0, 0});
    auto* trigger = goal->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // With x = 12.4 the trigger spans 11.8 to 13, and z from -2 to 2, just inside the posts at
    // 2.1.
    trigger->size = {1.2f, 3, 4};
    for (float z : {-2.1f, 2.1f}) {
        world_kit::Shape(world, "Post", PrimitiveType::Cylinder, {0, 0.6f, z}, {0.2f, 0.8f, 0.2f},
                         color, true, goal->transform());
    }
    world_kit::Shape(world, "Bar", PrimitiveType::Cube, {0, 1.4f, 0}, {0.2f, 0.2f, 4.4f}, color,
                     true, goal->transform());
    // The net hangs on the side away from the pool's middle, so it is behind the goal line at both
    // ends.
    world_kit::Shape(world, "Net", PrimitiveType::Cube, {x > 0 ? 0.5f : -0.5f, 0.6f, 0},
                     {0.05f, 1.6f, 4.2f}, Color{1, 1, 1, 0.35f}, false, goal->transform());
    return goal;
}

// The shape must have a PrimitiveRenderer; the result is used without a check. Lower orders are
// drawn earlier.
void Under(GameObject* shape, int order) {
    auto* look = shape->GetComponent<engine::PrimitiveRenderer>();
    look->sortingOrder = order;
    look->ground = true;
}

void BuildPool(engine::World& world) {
    // The flat layers under everything are drawn first, in this order.
    Under(
        world_kit::Shape(world, "Deck", PrimitiveType::Cube, {0, -0.6f, 0}, {34, 0.4f, 24}, kDeck),
        -3);
    Under(world_kit::Shape(world, "Water", PrimitiveType::Cube, {0, -0.45f, 0}, {28, 0.4f, 17},
                           kWater),
          -2);
    for (float x : {-4.0f, 0.0f, 4.0f}) {
        // Centred at -0.24 and 0.02 thick, the lane lies on the water's top at -0.25 without
        // sharing its surface.
        Under(world_kit::Shape(world, "Lane", PrimitiveType::Cube, {x, -0.24f, 0},
                               {0.08f, 0.02f, 17}, world_palette::Of(Kind::Accent), false),
              -1);
    }
    // An unseen trigger with the water's length and width, 28 by 17; keep the two in step when the
    // pool is resized.
    GameObject* area = world.CreateGameObject("PlayArea");
    area->SetTag("Respawn");
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {28, 4, 17};
}

GameObject* BuildBall(engine::World& world) {
    GameObject* ball = world_kit::Shape(world, "Ball", PrimitiveType::Sphere, {0, 0, 0},
                                        {0.9f, 0.9f, 0.9f}, kBall);
    ball->SetTag("Ball");
    ball->AddComponent<engine::ContactShadow>()->groundHeight = -0.25f;
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->drag = 1;
    // Height is frozen as for the swimmers, but rotation is free, so the ball can roll.
    body->constraints = engine::FreezePositionY;
    ball->AddComponent<engine::SphereCollider>();
    auto* zone = ball->AddComponent<RespawnBehavior>();
    zone->DefaultRespawnType = RespawnType::Center;
    // x from -7 to 7 and z from -5 to 5, well inside the swim area, so swimmers can reach a ball
    // that comes back at any point of it.
    zone->RespawnZone = {-7, -5, 14, 10};
    auto* behaviour = ball->AddComponent<BallBehavior>();
    behaviour->Whistle = engine::AudioOutput::Of(world).Clip("AudioClip/gamehint");
    return ball;
}

GameObject* Label(GameObject* parent, const std::string& name, engine::Vector2 anchor,
                  engine::Vector2 at, engine::Vector2 size, int fontSize, Color color,
                  const std::string& text = "") {
    // Every label gets a text component even when text is empty, so a label made blank can be
    // filled in later.
    GameObject* o = scene_kit::Rect(parent, name, anchor, at, size);
    scene_kit::AddText(o, text, fontSize, color);
    return o;
}

// A canvas that grows to hold its whole design on any screen, so a narrow
// phone keeps the corner labels apart.
GameObject* FittedCanvas(engine::World& world, const std::string& name) {
    GameObject* canvas = scene_kit::RootCanvas(world, name, 0, kDesign, 1);
    canvas->GetComponent<engine::ui::CanvasScaler>()->SetScreenMatchMode(
        engine::ui::ScreenMatchMode::Expand);
    return canvas;
}

// RegisterTemplates must come before SingletonEnsure is added, since that component's Awake runs
// the loader, which tries only once per world.
void BuildMatch(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    DefineAxes(engine::InputMap::Current());
    world.CreateGameObject("SingletonEnsure")->AddComponent<SingletonEnsure>();
    // Shared by the camera and KeepWidth, so backing away on a narrow screen keeps the same point
    // in view.
    constexpr Vector3 kPoolCentre{0, 0, -1};
    engine::Camera* camera =
        world_kit::PerspectiveCamera(world, {0, 19, -13}, kPoolCentre, 52, Hex(0x1d2a3a));
    world_kit::KeepWidth(camera, kPoolCentre, 960.0f / 600.0f);  // the window it is made for
    world_kit::SunLight(world, {0.3f, -1, 0.4f});
    BuildPool(world);
    GameObject* ball = BuildBall(world);

    GameObject* canvas = FittedCanvas(world, "HUD");
    GameObject* score = Label(canvas, "Score", {0.5f, 1}, {0, -20}, {900, 110}, 80, Color::white(),
                              "Red 0 : 0 Blue");
    GameObject* message =
        Label(canvas, "Message", {0.5f, 0.5f}, {0, 80}, {1400, 300}, 96, Hex(0xfff3a0));
    // Placed on the score label's own object, because the goals look for the GUIBehavior on the
    // object whose id they get as scoreObject.
    auto* gui = score->AddComponent<GUIBehavior>();
    gui->scoreLabel = score->id();
    gui->messageLabel = message->id();

    const engine::ControllerPtr animations = SwimmerAnimations();
    const Vector3 starts[4] = {{-6, 0, 3}, {-6, 0, -3}, {6, 0, 3}, {6, 0, -3}};
    GameObject* swimmers[4];
    for (int i = 0; i < 4; ++i)
        swimmers[i] = Swimmer(world, i + 1, starts[i], i < 2, ball->id(), animations);
    // A second loop, because a teammate's id exists only once all four swimmers are made.
    for (int i = 0; i < 4; ++i) {
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3, so teammates must stay next to each
        // other in the array.
        swimmers[i]->GetComponent<SwimmerBehavior>()->Teammate = swimmers[i ^ 1]->id();
        gui->swimmers[static_cast<size_t>(i)] = swimmers[i]->id();
        const bool red = i < 2;
        const engine::Vector2 anchor{red ? 0.0f : 1.0f, 1};
        const float x = red ? 40.0f : -40.0f;
        // Red's labels sit in the top left corner and blue's in the top right; i % 2 puts a team's
        // two at y -30 and -90.
        GameObject* turbo = Label(canvas, "Turbo" + swimmers[i]->name(), anchor,
                                  {x, -30.0f - 60.0f * static_cast<float>(i % 2)}, {560, 60}, 44,
                                  red ? Hex(0xff9a90) : Hex(0x9ab4ff));
        turbo->GetComponent<engine::ui::Text>()->alignment =
            red ? engine::ui::TextAnchor::MiddleLeft : engine::ui::TextAnchor::MiddleRight;
        gui->turboLabels[static_cast<size_t>(i)] = turbo->id();
    }
    const engine::AudioClipHandle horn = engine::AudioOutput::Of(world).Clip("AudioClip/gamewin");
    // The red goal is on the left, behind red's starting places, and blue's on the right. The tag,
    // not the name, is what GoalBehavior reads.
    for (auto [name, tag, x, color] : {std::tuple{"RedGoal", "RedGoal", -12.4f, kRed},
                                       std::tuple{"BlueGoal", "BlueGoal", 12.4f, kBlue}}) {
        auto* goal = Goal(world, name, tag, x, color)->AddComponent<GoalBehavior>();
        goal->ballObject = ball->id();
        goal->scoreObject = score->id();
        goal->AirHorn = horn;
    }
    GameObject* help = scene_kit::Rect(canvas, "HelpPanel", {0.5f, 0}, {0, 14}, {1880, 72});
    scene_kit::AddImage(help, Color{0.11f, 0.16f, 0.23f, 0.8f}, false);
    Label(help, "Help", {0.5f, 0.5f}, {0, 0}, {1880, 60}, 34, Hex(0xdde6f0),
          "Red scores in the blue goal (right), blue in the red goal (left). First to 10 wins.");
}

void BuildSplash(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    // Needed here as well, because SplashScreen polls the shoot axes before the match has been
    // built.
    DefineAxes(engine::InputMap::Current());
    world_kit::OrthographicCamera(world, {0, 0, -10}, 5, kSplash);
    GameObject* canvas = FittedCanvas(world, "Splash");
    Label(canvas, "Title", {0.5f, 1}, {0, -120}, {1400, 200}, 150, Color::white(), "Water Ball");
    Label(canvas, "Subtitle", {0.5f, 1}, {0, -300}, {1400, 90}, 54, Hex(0xd6ecff),
          "Two teams, one ball, first to 10 goals");
    // The panel holds both picture and text, so switching this one object hides them together.
    GameObject* press = scene_kit::Rect(canvas, "PressShoot", {0.5f, 0.5f}, {0, 40}, {1100, 140});
    scene_kit::AddImage(press, Hex(0x16507e), false);
    scene_kit::Label(press, "Label", "Press a shoot key to start", 70, kSplashText);
    // One line per player from the top down, at y 330, 260, 190 and 120, the red pair first.
    for (int i = 0; i < 4; ++i) {
        Label(canvas, "Controls" + std::to_string(i + 1), {0.5f, 0},
              {0, 330.0f - 70.0f * static_cast<float>(i)}, {1400, 64}, 46,
              i < 2 ? Hex(0xffb0a8) : Hex(0xb8c8ff), kControls[i].caption);
    }
    // The component sits on the canvas and not on the panel it blinks, so it stays active while
    // the panel is hidden.
    auto* splash = canvas->AddComponent<SplashScreen>();
    for (int n = 1; n <= 4; ++n)
        splash->ShootAxes.push_back(Axis("Shoot", n));
    splash->splashTxt = press->id();
}

}  // namespace

// Left and down are passed as the first key of their pair, right and up as the second. The shoot
// and turbo buttons are read as axes too, where a value above zero counts as pressed.
void DefineAxes(engine::InputMap& input) {
    for (int n = 1; n <= 4; ++n) {
        const Controls& c = kControls[n - 1];
        input.DefineKeys(Axis("Horizontal", n), c.left, c.right);
        input.DefineKeys(Axis("Vertical", n), c.down, c.up);
        input.DefineButton(Axis("Shoot", n), c.shoot);
        input.DefineButton(Axis("Turbo", n), c.turbo);
    }
}

// The table takes the builders themselves, not built scenes. SplashScreen loads the match by
// kMatchScene, so that entry must stay registered under the same key.
engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add(kSplashScene, BuildSplash);
    table.Add(kMatchScene, BuildMatch);
    return table;
}

}  // namespace water_ball
