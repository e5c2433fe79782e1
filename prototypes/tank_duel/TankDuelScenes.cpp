/*
 * Builds the whole duel from code: templates and input axes first, then camera, light, arena,
 * tanks, pickup spawner and labels. The parts find each other by strings and ids: template paths,
 * the "tank" tag, the "FirePosition" child and the object ids stored in the spawner and the
 * labels. Those strings are repeated in the components, so a rename here has to be made there too.
 * Heights also belong together, since the ground's top lies at -0.1 and the tanks, walls and
 * shadows are set to it.
 */
#include "prototypes/tank_duel/TankDuelScenes.h"

#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/tank_duel/ItemManager.h"
#include "prototypes/tank_duel/Shell.h"
#include "prototypes/tank_duel/TankAttack.h"
#include "prototypes/tank_duel/TankHealth.h"
#include "prototypes/tank_duel/TankHud.h"
#include "prototypes/tank_duel/TankMovement.h"
#include "toolkit/views/AutoDestroy.h"
#include "toolkit/views/KeepWidthInView.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace tank_duel {
namespace {

using engine::KeyCode;
using engine::PrimitiveType;
using engine::Vector3;
using scene_kit::Hex;
using world_palette::Kind;

// The ground spans -13 to 13 on both axes, and the walls stand just outside it.
constexpr float kArena = 13;  // half the arena's side
const Vector3 kItemPlaces[6] = {{-6, 0.5f, 6},  {0, 0.5f, 8},  {6, 0.5f, 6},
                                {-6, 0.5f, -6}, {0, 0.5f, -8}, {6, 0.5f, -6}};

// Registers a coloured sphere that removes itself after the given seconds. The inner function runs
// at each instantiation, long after this call has returned, so it captures its values by copy.
void Effect(engine::World& world, const std::string& path, unsigned colour, float size,
            float seconds) {
    world.RegisterTemplate(path, [=](engine::World& w, engine::Transform* parent) {
        engine::GameObject* o = world_kit::Shape(w, "Explosion", PrimitiveType::Sphere, {},
                                                 {size, size, size}, Hex(colour), false, parent);
        o->AddComponent<AutoDestroy>()->destroyTime = seconds;
        return o;
    });
}

void Pickup(engine::World& world, const std::string& path, int kind, PrimitiveType shape,
            unsigned colour) {
    world.RegisterTemplate(path, [=](engine::World& w, engine::Transform* parent) {
        engine::GameObject* o =
            world_kit::Shape(w, "Pickup", shape, {}, {0.8f, 0.8f, 0.8f}, Hex(colour), true, parent);
        // As a trigger the pickup reports the tank's touch without blocking its way.
        o->AddComponent<engine::BoxCollider>()->isTrigger = true;
        // The kind has to agree with the path it is registered under, because the message a tank
        // gets depends on the kind and not on the look.
        o->AddComponent<ItemManager>()->ItemType = kind;
        return o;
    });
}

// The paths equal the default strings in TankAttack, Shell, TankHealth and ItemManager, which name
// a template when they want an object made.
void RegisterTemplates(engine::World& world) {
    world.RegisterTemplate("TankDuel/Shell", [](engine::World& w, engine::Transform* parent) {
        engine::GameObject* o =
            world_kit::Shape(w, "Shell", PrimitiveType::Sphere, {}, {0.3f, 0.3f, 0.3f},
                             world_palette::Of(Kind::Projectile), true, parent);
        o->AddComponent<engine::ContactShadow>()->groundHeight = -0.1f;
        auto* collider = o->AddComponent<engine::SphereCollider>();
        // A trigger still gets the contact call that makes the shell explode, but gives the tank
        // it meets no push.
        collider->isTrigger = true;
        auto* body = o->AddComponent<engine::Rigidbody>();
        // Without gravity the shell keeps its muzzle height. That is 0.4 for the tank plus 0.4 for
        // the muzzle, so 0.8, which is below the walls' top at 1.1.
        body->useGravity = false;
        o->AddComponent<Shell>();
        // A shell that meets nothing does not fly on for ever.
        o->AddComponent<AutoDestroy>()->destroyTime = 6;
        return o;
    });
    Effect(world, "TankDuel/ShellExplosion", 0xf59a23, 1.2f, 0.5f);
    Effect(world, "TankDuel/TankExplosion", 0xe8453c, 3, 1.5f);
    Pickup(world, "TankDuel/AddHealth", 0, PrimitiveType::Cube, 0x3fbf5f);
    Pickup(world, "TankDuel/AddDamage", 1, PrimitiveType::Cube, 0xd64545);
    Pickup(world, "TankDuel/AddBarrel", 2, PrimitiveType::Cylinder, 0xf2c14e);
}

// The axis names come from the same functions that TankMovement reads them with, so the two sides
// cannot drift apart.
void DefineInput(engine::World& world) {
    auto& input = world.System<engine::InputMap>();
    input.DefineKeys(TankMovement::VerticalAxis(1), KeyCode::S, KeyCode::W);
    input.DefineKeys(TankMovement::HorizontalAxis(1), KeyCode::A, KeyCode::D);
    input.DefineKeys(TankMovement::VerticalAxis(2), KeyCode::DownArrow, KeyCode::UpArrow);
    input.DefineKeys(TankMovement::HorizontalAxis(2), KeyCode::LeftArrow, KeyCode::RightArrow);
    // The arrow keys drive player 2 here, so they must not act as a tilt as well.
    input.tiltFromArrowKeys = false;
}

// Builds one tank with its visible parts as children and its collider, body and behaviour on the
// root. The root has to carry them because the shell sends its message to the object whose
// collider it met.
engine::GameObject* BuildTank(engine::World& world, int number, Vector3 at, float yaw, Kind side) {
    engine::GameObject* tank = world.CreateGameObject("Tank" + std::to_string(number));
    // Shell compares this tag before it sends "TakeDamage"; without it hits would explode but cost
    // nothing.
    tank->SetTag("tank");
    tank->transform()->SetPosition(at);
    tank->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    world_kit::Shape(world, "Hull", PrimitiveType::Cube, {0, 0, 0}, {1.6f, 0.6f, 2.2f},
                     world_palette::Of(side), true, tank->transform());
    world_kit::Shape(world, "Turret", PrimitiveType::Cube, {0, 0.5f, -0.1f}, {1, 0.4f, 1.1f},
                     world_palette::Shade(side, 0.3f), true, tank->transform());
    world_kit::Shape(world, "Barrel", PrimitiveType::Cube, {0, 0.5f, 0.9f}, {0.2f, 0.2f, 1.2f},
                     Hex(0x3a3a3a), true, tank->transform());
    engine::GameObject* fire = world.CreateGameObject("FirePosition", tank->transform());
    // The muzzle lies clear of the tank's own box, which ends at 1.1 in front. The shell's radius
    // is 0.15, so its rear starts at 1.65 and it does not hit its shooter.
    fire->transform()->SetLocalPosition({0, 0.4f, 1.8f});
    auto* hull = tank->AddComponent<engine::BoxCollider>();
    // One box covers hull and turret. It reaches from -0.5 to 0.9 around the root, which at height
    // 0.4 is -0.1 to 1.3, so it stands exactly on the ground.
    hull->center = {0, 0.2f, 0};
    hull->size = {1.6f, 1.4f, 2.2f};
    auto* body = tank->AddComponent<engine::Rigidbody>();
    // What stays free is sliding over the ground and turning about the vertical axis, so a
    // collision can neither tip nor lift a tank.
    body->constraints = engine::FreezeRotationX | engine::FreezeRotationZ | engine::FreezePositionY;
    body->useGravity = false;
    tank->AddComponent<engine::SoundSource>()->loop = true;
    // The number selects the input axes, and TankAttack::Start derives the fire key from it.
    tank->AddComponent<TankMovement>()->number = number;
    tank->AddComponent<TankAttack>();
    tank->AddComponent<TankHealth>();
    tank->AddComponent<engine::ContactShadow>()->groundHeight = -0.1f;
    return tank;
}

void BuildArena(engine::World& world) {
    // The slab is 0.5 thick around -0.35, which puts its top at -0.1.
    engine::GameObject* ground =
        world_kit::Shape(world, "Ground", PrimitiveType::Cube, {0, -0.35f, 0},
                         {2 * kArena, 0.5f, 2 * kArena}, world_palette::Of(Kind::Ground));
    ground->GetComponent<engine::PrimitiveRenderer>()->ground = true;
    ground->AddComponent<engine::BoxCollider>();
    // This is 27, one more than the ground's side. The walls are centred at 13.5, so each reaches
    // the middle line of its neighbours and the corners have no gap.
    const float side = 2 * kArena + 1;
    struct Wall {
        const char* name;
        Vector3 at, size;
        // Entries that name no kind are walls; the two blocks override it.
        Kind kind = Kind::Wall;
    };
    // The blocks cover z from 3 to 5 and from -5 to -3, which leaves the straight line between the
    // two starting tanks open.
    const Wall walls[] = {{"WallNorth", {0, 0.5f, kArena + 0.5f}, {side, 1.2f, 1}},
                          {"WallSouth", {0, 0.5f, -kArena - 0.5f}, {side, 1.2f, 1}},
                          {"WallEast", {kArena + 0.5f, 0.5f, 0}, {1, 1.2f, side}},
                          {"WallWest", {-kArena - 0.5f, 0.5f, 0}, {1, 1.2f, side}},
                          {"BlockNorth", {0, 0.5f, 4}, {2, 1.2f, 2}, Kind::Obstacle},
                          {"BlockSouth", {0, 0.5f, -4}, {2, 1.2f, 2}, Kind::Obstacle}};
    for (const Wall& w : walls) {
        engine::GameObject* o = world_kit::Shape(world, w.name, PrimitiveType::Cube, w.at, w.size,
                                                 world_palette::Of(w.kind));
        o->AddComponent<engine::BoxCollider>();
    }
}

void BuildSpawner(engine::World& world) {
    engine::GameObject* spawner = world.CreateGameObject("ItemManager");
    auto* items = spawner->AddComponent<ItemManager>();
    for (int i = 0; i < 6; ++i) {
        // A place is an empty object used for its position alone; the spawner keeps its id.
        engine::GameObject* place = world.CreateGameObject("ItemPos" + std::to_string(i + 1));
        place->transform()->SetPosition(kItemPlaces[i]);
        items->ItemPos.push_back(place->id());
    }
    // The order follows the pickup kinds, so health plays the first clip, damage the second and
    // speed the third.
    const char* clips[3] = {"AudioClip/coin", "AudioClip/gamehint", "AudioClip/coindone"};
    for (int kind = 0; kind < 3; ++kind) {
        // The object's name is taken from ItemManager, so that the sender of "PlayAudio" and this
        // object use the same one.
        engine::GameObject* audio = world.CreateGameObject(ItemManager::AudioObjectFor(kind));
        audio->AddComponent<engine::SoundSource>()->SetClipPath(clips[kind]);
        audio->AddComponent<PickupAudio>();
    }
}

void BuildHud(engine::World& world, engine::GameObject* tank1, engine::GameObject* tank2) {
    // On the kit's design, following the width on narrow screens, so the
    // labels keep the type scale and stay apart on a phone.
    engine::GameObject* canvas = scene_kit::GameCanvas(world, "HUD", 0);
    auto label = [&](const char* name, engine::Vector2 anchor, float x, engine::GameObject* tank,
                     const char* player, unsigned colour) {
        engine::GameObject* o = scene_kit::Rect(canvas, name, anchor, {x, -30}, {480, 80});
        scene_kit::AddText(o, player, style::type::kLabel, Hex(colour));
        auto* hud = o->AddComponent<TankHud>();
        // The label holds an id and not a pointer, because it outlives a destroyed tank and has to
        // notice that.
        hud->tank = tank->id();
        hud->player = player;
    };
    // The anchors are the top left and top right corners, with insets of 40 towards the middle.
    label("Player1", {0, 1}, 40, tank1, "Player 1", 0x1d3f8a);
    label("Player2", {1, 1}, -40, tank2, "Player 2", 0x8a2a1d);
    // The help sits on a panel of its own, so it reads over the walls too.
    engine::GameObject* help = scene_kit::Rect(canvas, "Help", {0.5f, 0}, {0, 30}, {760, 130});
    scene_kit::AddImage(help, Hex(0x1d2a3a, 0.7f), false);
    engine::GameObject* text = scene_kit::Rect(help, "Text", {0.5f, 0.5f}, {0, 0}, {720, 120});
    scene_kit::AddText(text, "Player 1: WASD, Space fires.\nPlayer 2: arrows, Return fires.",
                       style::type::kCaption, Hex(0xd8e0ea));
}

// Templates and axes come before the objects that use them, and the tanks before the labels that
// store their ids.
void BuildDuel(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    DefineInput(world);
    engine::Camera* camera =
        world_kit::PerspectiveCamera(world, {0, 24, -17}, {0, 0, -1}, 50, world_palette::kSky);
    world_kit::KeepWidth(camera, {0, 0, -1}, 1280.0f / 800.0f);  // the window it is made for
    world_kit::SunLight(world, {0.3f, -1, 0.5f});
    BuildArena(world);
    // The tanks start 16 apart on the x axis, turned in opposite directions along it.
    engine::GameObject* tank1 = BuildTank(world, 1, {-8, 0.4f, 0}, 90, Kind::TeamB);
    engine::GameObject* tank2 = BuildTank(world, 2, {8, 0.4f, 0}, -90, Kind::TeamA);
    BuildSpawner(world);
    BuildHud(world, tank1, tank2);
}

}  // namespace

engine::SceneTable Scenes() {
    engine::SceneTable table;
    // The builder itself is handed over and not called here, since it needs a world to fill.
    table.Add("Duel", BuildDuel);
    return table;
}

}  // namespace tank_duel
