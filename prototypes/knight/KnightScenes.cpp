/*
 * Turns scene names into builders: Scenes() fills a table, and loading a name runs BuildLevel or
 * BuildAircraft on a world. The fighting levels share one path and differ only in their Look,
 * while the aircraft scene reuses the ground, input, sounds and basic HUD. The objects made here
 * find each other later through ids stored in components, through tags such as "Knight", and
 * through template names that are instantiated during play.
 */
#include "prototypes/knight/KnightScenes.h"

#include <string>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/knight/AudioManager.h"
#include "prototypes/knight/Controls.h"
#include "prototypes/knight/HoldButton.h"
#include "prototypes/knight/Knight.h"
#include "prototypes/knight/Missile.h"
#include "prototypes/knight/Skeleton.h"
#include "prototypes/knight/VirtualJoystick.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace knight {
namespace {

using engine::AnimatorConditionMode;
using engine::PrimitiveType;
using engine::Vector3;
using scene_kit::Hex;
using world_palette::Kind;


// The ground of a level (the night's a darker one) and its sky; the rocks
// and graves are obstacles.
struct Look {
    engine::Color ground, sky;
    const char* decorName;
};
constexpr Look kDesert{world_palette::Of(Kind::Ground), world_palette::kSky, "Rock"};
constexpr Look kCemetery{
    world_palette::Shade(Kind::Ground, -0.45f), {0.22f, 0.25f, 0.31f, 1}, "Grave"};

engine::AnimatorTransition When(const char* from, const char* to, const char* parameter,
                                bool on = true) {
    engine::AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back(
        {parameter, on ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, 0});
    return t;
}

// Dead can be entered from each other state and has no way out, so a death is final. A hit
// interrupts Idle, Walk and Attack: an attacker goes to Damage, then to Idle when isDamage clears,
// and from there back to Attack if isAttacking is still set.
engine::AnimatorController BuildController() {
    engine::AnimatorController c;
    for (const char* p : {"isIdle", "isWalking", "isAttacking", "isDamage", "isDead"})
        c.AddParameter(p, engine::AnimatorParameterType::Bool);
    for (const char* s : {"Idle", "Walk", "Attack", "Damage", "Dead"})
        c.AddState(s);
    for (const char* from : {"Idle", "Walk", "Attack", "Damage"})
        c.AddTransition(When(from, "Dead", "isDead"));
    for (const char* from : {"Idle", "Walk", "Attack"})
        c.AddTransition(When(from, "Damage", "isDamage"));
    c.AddTransition(When("Idle", "Attack", "isAttacking"));
    c.AddTransition(When("Walk", "Attack", "isAttacking"));
    c.AddTransition(When("Idle", "Walk", "isWalking"));
    // The ways back to Idle test that the state's own bool has cleared, not that isIdle is set, so
    // code that ends a walk, an attack or a hit must clear that bool.
    c.AddTransition(When("Walk", "Idle", "isWalking", false));
    c.AddTransition(When("Attack", "Idle", "isAttacking", false));
    c.AddTransition(When("Damage", "Idle", "isDamage", false));
    return c;
}

// For objects that scripts place through their transforms: neither gravity nor forces move such a
// body.
engine::Rigidbody* KinematicBody(engine::GameObject* o) {
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return body;
}

// A sword on a pivot under `wielder`; the blade is a trigger of its own.
engine::GameObject* Sword(engine::World& world, engine::GameObject* wielder, unsigned colour,
                          bool repeat) {
    // The blade reaches from 0.25 to 1.55 ahead of the pivot (centre 0.9, length 1.3), so turning
    // the pivot sweeps it in an arc and not about its own middle.
    engine::GameObject* pivot = world.CreateGameObject("SwordPivot", wielder->transform());
    pivot->transform()->SetLocalPosition({0.35f, 1.1f, 0});
    auto* swing = pivot->AddComponent<SwordSwing>();
    swing->wielder = wielder->id();
    swing->repeat = repeat;
    if (repeat) swing->swingSeconds = 1;
    engine::GameObject* blade =
        world_kit::Shape(world, "Sword", PrimitiveType::Cube, {0, 0, 0.9f}, {0.12f, 0.12f, 1.3f},
                         Hex(colour), true, pivot->transform());
    blade->AddComponent<engine::BoxCollider>()->isTrigger = true;
    KinematicBody(blade);
    // The caller gets the blade, not the pivot, because the attack component must sit on the
    // object that has the trigger.
    return blade;
}

// The build shared by knight and skeletons. The origin is at the feet, with collider and body
// centred 1 above it, so a figure placed at y = 0 stands on the ground.
void Figure(engine::World& world, engine::GameObject* o, Kind kind) {
    o->AddComponent<engine::CapsuleCollider>()->center = {0, 1, 0};
    KinematicBody(o);
    world_kit::Shape(world, "Body", PrimitiveType::Capsule, {0, 1, 0}, {0.8f, 0.7f, 0.8f},
                     world_palette::Of(kind), true, o->transform());
    world_kit::Shape(world, "Head", PrimitiveType::Sphere, {0, 1.9f, 0}, {0.5f, 0.5f, 0.5f},
                     world_palette::Shade(kind, 0.45f), true, o->transform());
    o->AddComponent<engine::Animator>()->SetController(FighterController());
    o->AddComponent<engine::ContactShadow>();
}

// Must run before these names are instantiated, and the names must match the defaults in
// SkeletonController, RandomSkeleton, MissileController and MissileLauncher. Each callback builds
// a new object under `parent` and returns its root.
void RegisterTemplates(engine::World& world) {
    world.RegisterTemplate("Knight/Skeleton", [](engine::World& w, engine::Transform* parent) {
        engine::GameObject* o = w.CreateGameObject("Skeleton", parent);
        // The spawner counts by this tag and a missile blast looks for it, so it belongs on the
        // root, beside the collider and the controller.
        o->SetTag("Skeleton");
        Figure(w, o, Kind::Enemy);
        auto* skeleton = o->AddComponent<SkeletonController>();
        Sword(w, o, 0x6b6b6b, true)->AddComponent<SwordSkeletonAttack>()->skeleton = o->id();
        // The bar hangs under a holder so that death can hide it by switching the holder off,
        // while damage changes only the bar's x scale, which is 1 at full health.
        engine::GameObject* canvas = w.CreateGameObject("HealthCanvas", o->transform());
        canvas->transform()->SetLocalPosition({0, 2.5f, 0});
        engine::GameObject* bar =
            world_kit::Shape(w, "HealthBar", PrimitiveType::Cube, {}, {1, 0.12f, 0.12f},
                             Hex(0xd63b3b), false, canvas->transform());
        skeleton->healthBar = bar->id();
        skeleton->skeletonCanvas = canvas->id();
        return o;
    });
    world.RegisterTemplate("Knight/Blood", [](engine::World& w, engine::Transform* parent) {
        return world_kit::Shape(w, "Blood", PrimitiveType::Sphere, {}, {0.5f, 0.5f, 0.5f},
                                Hex(0xb01e1e), false, parent);
    });
    world.RegisterTemplate("Knight/Explosion", [](engine::World& w, engine::Transform* parent) {
        return world_kit::Shape(w, "Explosion", PrimitiveType::Sphere, {}, {4, 4, 4}, Hex(0xf59a23),
                                false, parent);
    });
    world.RegisterTemplate("Knight/Missile", [](engine::World& w, engine::Transform* parent) {
        engine::GameObject* o =
            world_kit::Shape(w, "Missile", PrimitiveType::Cube, {}, {0.3f, 0.3f, 0.9f},
                             world_palette::Of(Kind::Projectile), true, parent);
        // A trigger reports the contact without a bounce. The body below is not kinematic and has
        // no gravity, so the launcher's velocity carries it in a straight line.
        o->AddComponent<engine::SphereCollider>()->isTrigger = true;
        o->AddComponent<engine::Rigidbody>()->useGravity = false;
        o->AddComponent<MissileController>();
        return o;
    });
}

// The first string of an entry is the key it is played by, such as "SlashEnemy" for the skeletons
// and "Explosion" for a missile, so a rename must be made at both ends.
void AddSounds(engine::World& world) {
    auto* sounds = world.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    sounds->sounds = {{"DesertWind", "AudioClip/bgm", true},
                      {"Cemetery", "AudioClip/bgm", true, 0.8f, 0.8f},
                      {"Slash", "AudioClip/click"},
                      {"SlashEnemy", "AudioClip/refresh"},
                      {"Explosion", "AudioClip/openbox"}};
}

void DefineInput(engine::World& world) {
    auto& input = world.System<engine::InputMap>();
    input.DefineKeys("Horizontal", engine::KeyCode::A, engine::KeyCode::D,
                     engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow);
    input.DefineKeys("Vertical", engine::KeyCode::S, engine::KeyCode::W, engine::KeyCode::DownArrow,
                     engine::KeyCode::UpArrow);
    // The arrow keys already drive the two axes above, so they should not act as tilt too.
    input.tiltFromArrowKeys = false;
    // A gentle look: the pointer also travels to the on-screen buttons.
    for (auto [name, source] : {std::pair{"Mouse X", engine::AxisSource::MouseX},
                                std::pair{"Mouse Y", engine::AxisSource::MouseY}}) {
        engine::InputAxis axis;
        axis.name = name;
        axis.source = source;
        axis.mouseScale = 0.02f;
        input.Define(axis);
    }
}

// The slab's top lies at y = 0 (centre -0.1, half height 0.1), the height at which skeletons
// spawn, and the blocks rest on it (centre 0.6, half of 1.2). The slab is returned because the
// spawner picks its places from the slab's bounds.
engine::GameObject* Ground(engine::World& world, const Look& look) {
    engine::GameObject* plane = world_kit::Shape(world, "Plane", PrimitiveType::Cube, {0, -0.1f, 0},
                                                 {100, 0.2f, 100}, look.ground);
    plane->GetComponent<engine::PrimitiveRenderer>()->ground = true;
    plane->AddComponent<engine::BoxCollider>();
    const Vector3 places[] = {{6, 0.6f, 12},    {-9, 0.6f, 7},  {14, 0.6f, -5},
                              {-15, 0.6f, -12}, {3, 0.6f, -18}, {-4, 0.6f, 20}};
    for (const Vector3& at : places) {
        engine::GameObject* d =
            world_kit::Shape(world, look.decorName, PrimitiveType::Cube, at, {1.2f, 1.2f, 0.5f},
                             world_palette::Of(Kind::Obstacle));
        d->AddComponent<engine::BoxCollider>();
    }
    return plane;
}

engine::GameObject* Hud(engine::World& world) {
    // On the kit's design, following the width on narrow screens, so the
    // touch controls keep a size a thumb can hit and the captions the type
    // scale on a phone.
    engine::GameObject* canvas = scene_kit::GameCanvas(world, "HUD", 0);
    // Made before the controls so that they lie over it, and left disabled until something shows
    // it; the tag is there to find it by.
    engine::GameObject* bloody = scene_kit::Fill(canvas, "BloodyScreen");
    scene_kit::AddImage(bloody, Hex(0xc01010, 0.35f), false)->SetEnabled(false);
    bloody->SetTag("BloodyScreen");
    engine::GameObject* stick = scene_kit::Rect(canvas, "Joystick", {0, 0}, {240, 240}, {360, 360});
    stick->transform()->SetPivot({0.5f, 0.5f});  // its local points run from its centre
    stick->SetTag("Joystick");
    scene_kit::AddImage(stick, Hex(0xffffff, 0.25f));
    // The knob must stay the stick's first child, because VirtualJoystick moves child 0.
    engine::GameObject* knob = scene_kit::Rect(stick, "Knob", {0.5f, 0.5f}, {0, 0}, {150, 150});
    scene_kit::AddImage(knob, Hex(0xffffff, 0.7f), false);
    stick->AddComponent<VirtualJoystick>();
    const char* scenes[] = {"Level1", "Level2", "Aircraft"};
    for (int i = 0; i < 3; ++i) {
        // Offsets of -330, 0 and 330 with a width of 300 leave gaps of 30. The callback owns a
        // copy of the name, since it runs long after this loop, and that name must be one that
        // Scenes() adds.
        engine::ui::Button* go = scene_kit::Button(
            canvas, std::string("Go") + scenes[i], {0.5f, 1}, {-330.0f + 330.0f * float(i), -30},
            {300, 110}, Hex(0x33415c), "", nullptr,
            [&world, name = std::string(scenes[i])] { world.LoadScene(name); });
        scene_kit::Label(go->gameObject(), "Label", scenes[i], style::type::kLabel);
    }
    return canvas;
}

void FighterHud(engine::World& world, engine::GameObject* canvas, KnightController* knightC,
                MissileLauncher* launcher) {
    engine::GameObject* bar = scene_kit::Rect(canvas, "HealthBar", {0, 1}, {60, -170}, {360, 44});
    bar->SetTag("HealthBar");
    scene_kit::AddImage(bar, Hex(0x202020, 0.6f), false);
    engine::GameObject* fill = scene_kit::Fill(bar, "Fill");
    scene_kit::AddImage(fill, Hex(0x3fbf5f), false);
    auto* slider = bar->AddComponent<engine::ui::Slider>();
    slider->fillImage = fill->id();
    slider->SetValue(1);
    engine::ui::Button* attack =
        scene_kit::Button(canvas, "AttackBtn", {1, 0}, {-40, 80}, {300, 150}, Hex(0x9e3b3b),
                          "Attack", nullptr, nullptr);
    // No click handler is passed above; the knight is given the button's id instead.
    knightC->attackButton = attack->gameObject()->id();
    engine::GameObject* run = scene_kit::Rect(canvas, "RunBtn", {1, 0}, {-370, 80}, {240, 150});
    scene_kit::AddImage(run, Hex(0x3b6f9e));
    scene_kit::Label(run, "Label", "Run", style::type::kBody);
    auto* hold = run->AddComponent<HoldButton>();
    // The callbacks hold an id and look the knight up at each call, so a press after he is
    // destroyed finds null and does nothing, where a captured pointer would dangle.
    const engine::ObjectId knightId = knightC->gameObject()->id();
    hold->onHold = [&world, knightId] {
        if (engine::GameObject* k = world.Get(knightId))
            k->GetComponent<KnightController>()->OnBtnFastHold();
    };
    hold->onRelease = [&world, knightId] {
        if (engine::GameObject* k = world.Get(knightId))
            k->GetComponent<KnightController>()->OnBtnFastRelease();
    };
    scene_kit::Button(canvas, "MissileBtn", {1, 0}, {-40, 260}, {300, 130}, Hex(0x6b5a2e),
                      "Missile", launcher, [launcher] { launcher->Launch(); });
}

// A second view in the upper right: the rect is in fractions of the screen, 0.76 to 0.98 across
// and 0.62 to 0.92 up. Depth 1 draws it over the main view.
void Minimap(engine::World& world) {
    engine::GameObject* o = world.CreateGameObject("MinimapCamera");
    o->transform()->SetPosition({0, 40, 0});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 18;
    camera->rect = {0.76f, 0.62f, 0.22f, 0.3f};
    camera->depth = 1;
    camera->backgroundColor = Hex(0x1c2430);
    o->AddComponent<MinimapScript>();
}

// The order matters: templates are registered before the spawner and launcher that create from
// them, the ground and knight exist before their ids are stored, and the HUD comes last because
// its buttons need the knight and the launcher.
void BuildLevel(engine::World& world, const Look& look) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    DefineInput(world);
    AddSounds(world);
    world_kit::SunLight(world, {0.4f, -1, 0.7f});
    engine::GameObject* plane = Ground(world, look);
    engine::GameObject* k = world.CreateGameObject("Knight");
    // Skeletons look him up by this tag in Start and their blades test it on contact, so it must
    // sit on the object with the collider and the KnightController.
    k->SetTag("Knight");
    Figure(world, k, Kind::Player);
    auto* knightC = k->AddComponent<KnightController>();
    Sword(world, k, 0xdfe6ee, false)->AddComponent<SwordKnightAttack>()->knight = k->id();
    engine::GameObject* cam = world.CreateGameObject("KnightCamera", k->transform());
    cam->SetTag("KnightCamera");
    cam->transform()->SetLocalPosition({0, 3.2f, -6.5f});
    cam->AddComponent<engine::Camera>()->backgroundColor = look.sky;
    cam->AddComponent<MouseLookKnight>();
    Minimap(world);
    auto* launcher = world.CreateGameObject("MissileLauncher")->AddComponent<MissileLauncher>();
    launcher->knight = k->id();
    auto* spawner = world.CreateGameObject("RandomSkeleton")->AddComponent<RandomSkeleton>();
    spawner->plan = plane->id();
    spawner->player = k->id();
    FighterHud(world, Hud(world), knightC, launcher);
}

// There is no knight here, so the scene takes the basic Hud without the health bar or the fighting
// buttons. Camera, fuselage and wings hang under one object, and moving that object moves them
// all.
void BuildAircraft(engine::World& world) {
    scene_kit::EventSystem(world);
    DefineInput(world);
    AddSounds(world);
    world_kit::SunLight(world, {0.4f, -1, 0.7f});
    Ground(world, kDesert);
    engine::GameObject* plane = world.CreateGameObject("Aircraft");
    plane->transform()->SetPosition({0, 8, -10});
    // The camera is the aircraft's first child.
    engine::GameObject* cam = world.CreateGameObject("AircraftCamera", plane->transform());
    world_kit::Shape(world, "Fuselage", PrimitiveType::Cube, {0, 0, 0}, {0.8f, 0.6f, 3},
                     world_palette::Of(Kind::Player), true, plane->transform());
    world_kit::Shape(world, "Wings", PrimitiveType::Cube, {0, 0, 0.2f}, {5, 0.12f, 0.9f},
                     world_palette::Shade(Kind::Player, 0.4f), true, plane->transform());
    cam->transform()->SetLocalPosition({0, 2, -8});
    cam->AddComponent<engine::Camera>()->backgroundColor = kDesert.sky;
    cam->AddComponent<MouseLookAircraft>();
    plane->AddComponent<AircraftController>();
    Hud(world);
}

}  // namespace

// Builds a new controller on each call, so each figure holds its own. It is const: an animator can
// read the graph but not change it.
engine::ControllerPtr FighterController() {
    return std::make_shared<const engine::AnimatorController>(BuildController());
}

// The builders run when a scene is loaded, not when the table is made. The names must match those
// that Hud's buttons pass to LoadScene.
engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add("Level1", [](engine::World& w) { BuildLevel(w, kDesert); });
    table.Add("Level2", [](engine::World& w) { BuildLevel(w, kCemetery); });
    table.Add("Aircraft", BuildAircraft);
    return table;
}

}  // namespace knight
