/*
 * Builds the whole race in one pass: field, ball, target, cameras and arrow, then the HUD, and
 * last the components that tie them together. Objects are linked by id, so each is created before
 * its id is handed on, and the components turn the ids into pointers later, when they run. The
 * ball's controller and the follow camera are left disabled here; TitleSequence and the countdown
 * switch them on.
 */
#include "prototypes/ball_race/BallRaceScenes.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/ball_race/BallController.h"
#include "prototypes/ball_race/FinishUI.h"
#include "prototypes/ball_race/IntroCameraOrbit.h"
#include "prototypes/ball_race/RaceTimer.h"
#include "prototypes/ball_race/StartUI.h"
#include "prototypes/ball_race/TargetController.h"
#include "prototypes/ball_race/ThirdPersonCamera.h"
#include "prototypes/ball_race/TitleSequence.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace ball_race {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using scene_kit::Hex;

using world_palette::Kind;
// Colours go by role, and the HUD reuses two of them: the countdown has the arrow's colour, the
// result the target's.
constexpr Color kSky = world_palette::kSky;
constexpr Color kGround = world_palette::Of(Kind::Ground);
constexpr Color kWall = world_palette::Of(Kind::Wall);
constexpr Color kBall = world_palette::Of(Kind::Player);
constexpr Color kTarget = world_palette::Of(Kind::Goal);
constexpr Color kArrow = world_palette::Of(Kind::Accent);
const Color kTitle = Hex(0xff8c1a);

void Wall(engine::World& world, Vector3 at, Vector3 size) {
    GameObject* w = world_kit::Shape(world, "Wall", PrimitiveType::Cube, at, size, kWall);
    w->AddComponent<engine::BoxCollider>();
}

// A walled field of 40 x 40 with a few inner walls to find the way around.
void BuildField(engine::World& world) {
    // A height of 1 centred at -0.5 puts the top face at y = 0, the level all other heights are
    // measured from.
    GameObject* ground =
        world_kit::Shape(world, "Ground", PrimitiveType::Cube, {0, -0.5f, 0}, {40, 1, 40}, kGround);
    ground->AddComponent<engine::BoxCollider>();
    auto* look = ground->GetComponent<engine::PrimitiveRenderer>();
    look->sortingOrder = -1;  // under everything
    look->ground = true;
    // The outer walls are 1 thick and centred at 20.5, so their inner faces stand at 20, on the
    // ground's edge. The first two are 42 long, from -21 to 21, which closes the corners beside
    // the 40 long side walls.
    Wall(world, {0, 1, 20.5f}, {42, 2, 1});
    Wall(world, {0, 1, -20.5f}, {42, 2, 1});
    Wall(world, {20.5f, 1, 0}, {1, 2, 40});
    Wall(world, {-20.5f, 1, 0}, {1, 2, 40});
    // The inner walls leave ways round their ends: this one runs from x = -16 to 4, the next from
    // -2 to 18, so there is a gap of 4 on the left here and of 2 on the right there.
    Wall(world, {-6, 1, -6}, {20, 2, 1});
    Wall(world, {8, 1, 6}, {20, 2, 1});
    Wall(world, {-8, 1, 10}, {1, 2, 12});
    Wall(world, {6, 1, -13}, {1, 2, 12});
}

// Returns the text component, through which callers set the alignment and reach the label's object
// to add components or take its id.
engine::ui::Text* Label(GameObject* parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, const std::string& text,
                        int fontSize, Color color = Color::white()) {
    return scene_kit::AddText(scene_kit::Rect(parent, name, anchor, at, size), text, fontSize,
                              color);
}

void BuildRace(engine::World& world) {
    scene_kit::EventSystem(world);
    world_kit::SunLight(world, {0.4f, -1, 0.3f});
    BuildField(world);

    // An empty marker at the ball's own first position; BallController::ResetPosition reads it
    // before each race, so the two positions should change together.
    GameObject* start = world.CreateGameObject("BallStart");
    start->transform()->SetPosition({-15, 0.5f, -15});
    GameObject* ball = world_kit::Shape(world, "Ball", PrimitiveType::Sphere, {-15, 0.5f, -15},
                                        Vector3::one(), kBall);
    // TargetController and TitleSequence find the ball by this tag when they start.
    ball->SetTag("Player");
    ball->AddComponent<engine::ContactShadow>();
    ball->AddComponent<engine::SphereCollider>();
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->drag = 0.4f;
    body->angularDrag = 0.5f;
    auto* controller = ball->AddComponent<BallController>();
    controller->forceMult = 12;
    controller->StartPosition = start->id();
    // Stays off until play begins, so tilting and tapping do not move the ball behind the title.
    controller->SetEnabled(false);

    GameObject* target = world_kit::Shape(world, "Target", PrimitiveType::Capsule, {15, 1.2f, 15},
                                          {0.6f, 0.8f, 0.6f}, kTarget);
    // Left as a solid collider, because the win is detected in OnCollisionEnter.
    auto* hitBox = target->AddComponent<engine::BoxCollider>();
    hitBox->size = {1, 2, 1};
    auto* goal = target->AddComponent<TargetController>();
    // The first spot is where the target is built, but TargetController::Start draws one of the
    // four, so a race may begin with it elsewhere.
    const Vector3 spots[] = {{15, 1.2f, 15}, {-15, 1.2f, 15}, {15, 1.2f, -4}, {2, 1.2f, 14}};
    // The bound must match the number of spots: a fifth one would be ignored until it is raised.
    for (int i = 0; i < 4; ++i) {
        GameObject* spot = world.CreateGameObject("TargetSpot" + std::to_string(i));
        spot->transform()->SetPosition(spots[i]);
        goal->StartPositions.push_back(spot->id());
    }
    controller->target = target->id();

    GameObject* centre = world.CreateGameObject("ArenaCentre");
    // Its pose is the title view: TitleSequence parents the camera here with a zero local position
    // and no local rotation.
    GameObject* orbit = world.CreateGameObject("IntroOrbit");
    orbit->transform()->SetPosition({0, 44, -40});
    orbit->transform()->LookAt({0, 0, 0});
    orbit->AddComponent<IntroCameraOrbit>()->OrbitTarget = centre->id();

    engine::Camera* camera = world_kit::PerspectiveCamera(world, {0, 44, -40}, {0, 0, 0}, 60, kSky);
    GameObject* eye = camera->gameObject();
    auto* follow = eye->AddComponent<ThirdPersonCamera>();
    follow->FollowedObject = ball->id();
    follow->Distance = 11;
    // TitleSequence enables it when the title goes; before that it would pull the camera off the
    // orbit.
    follow->SetEnabled(false);
    // The arrow before the camera: its up axis turns towards the target.
    GameObject* arrow = world.CreateGameObject("Arrow", eye->transform());
    // As a child of the camera it keeps its place in the view, 5 ahead and 1.4 up, while
    // BallController turns it.
    arrow->transform()->SetLocalPosition({0, 1.4f, 5});
    // Shaft and tip lie along the arrow's local up axis, the axis setDistance turns towards the
    // target.
    world_kit::Shape(world, "Shaft", PrimitiveType::Cylinder, {0, 0, 0}, {0.1f, 0.3f, 0.1f}, kArrow,
                     true, arrow->transform());
    world_kit::Shape(world, "Tip", PrimitiveType::Sphere, {0, 0.35f, 0}, {0.28f, 0.28f, 0.28f},
                     world_palette::Of(Kind::Goal), true, arrow->transform());
    controller->targetDirection = arrow->id();

    GameObject* canvas = scene_kit::RootCanvas(
        world, "HUD", 0, {scene_kit::kDesignWidth, scene_kit::kDesignHeight}, 0);
    // Intro and GamePlay are separate groups so that TitleSequence can switch each as a whole.
    // Countdown and Result hang on the canvas itself and hide by disabling only their text, so
    // their components go on updating.
    GameObject* intro = scene_kit::Fill(canvas, "Intro");
    Label(intro, "Title", {0.5f, 1}, {0, -220}, {1000, 200}, "BALL RACE", 150, kTitle);
    Label(intro, "Press", {0.5f, 0.5f}, {0, 0}, {1000, 120}, "Press to start", 80);
    Label(intro, "Help", {0.5f, 0}, {0, 120}, {1000, 260},
          "Tilt with the arrow keys.\nDouble-tap to nudge the ball.\nFind the cheeto in 90 s!", 50,
          Hex(0x1d2a3a));
    GameObject* play = scene_kit::Fill(canvas, "GamePlay");
    auto* distance = Label(play, "Distance", {0, 1}, {40, -40}, {500, 110}, "0", 90);
    distance->alignment = engine::ui::TextAnchor::MiddleLeft;
    Label(play, "DistanceCaption", {0, 1}, {40, -150}, {500, 60}, "to the cheeto", 40)->alignment =
        engine::ui::TextAnchor::MiddleLeft;
    // The same text GetFormattedTime gives for 90 s, so the label is right before the timer first
    // writes to it.
    auto* clock = Label(play, "Clock", {1, 1}, {-40, -40}, {500, 110}, "01:30.00", 90);
    clock->alignment = engine::ui::TextAnchor::MiddleRight;
    auto* countdown =
        Label(canvas, "Countdown", {0.5f, 0.5f}, {0, 200}, {1060, 200}, "", 130, kArrow);
    auto* result = Label(canvas, "Result", {0.5f, 0.5f}, {0, 0}, {1060, 220}, "", 150, kTarget);
    controller->distanceText = distance->gameObject()->id();

    // RaceTimer, StartUI and FinishUI each sit on the label they write, since they look for the
    // text component on their own object.
    auto* timer = clock->gameObject()->AddComponent<RaceTimer>();
    timer->FinishUIObject = result->gameObject()->id();
    auto* startUi = countdown->gameObject()->AddComponent<StartUI>();
    startUi->RaceTimerObject = clock->gameObject()->id();
    result->gameObject()->AddComponent<FinishUI>();
    goal->FinishUIObject = result->gameObject()->id();
    goal->RaceTimerObject = clock->gameObject()->id();

    // Must be on the camera's object: FinishUI looks for it on the main camera, and it moves its
    // own transform on and off the orbit.
    auto* title = eye->AddComponent<TitleSequence>();
    title->IntroOrbitObject = orbit->id();
    title->IntroUIObject = intro->id();
    title->GamePlayUIObject = play->id();
    title->StartUIObject = countdown->gameObject()->id();
}

}  // namespace

// BuildRace is handed over as a function, not called here.
engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add("Race", BuildRace);
    return table;
}

}  // namespace ball_race
