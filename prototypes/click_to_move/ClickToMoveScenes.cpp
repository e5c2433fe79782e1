/*
 * Builds the scene from primitive shapes and hangs the game's behaviour on them. The ground
 * carries MovePlayer, which turns clicks into move requests; the boxes and figures carry pointer
 * targets; the HUD label carries ConnectionStatus. These components find VrApplication through the
 * world when they need the server or the player. The character is only registered as a template
 * here, so building the scene places none.
 */
#include "prototypes/click_to_move/ClickToMoveScenes.h"

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/click_to_move/Character.h"
#include "prototypes/click_to_move/ConnectionStatus.h"
#include "prototypes/click_to_move/Decorations.h"
#include "prototypes/click_to_move/MovePlayer.h"
#include "prototypes/click_to_move/SmoothFollow.h"
#include "prototypes/click_to_move/VrApplication.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace click_to_move {
namespace {

using engine::PrimitiveType;
using engine::Vector3;
using scene_kit::Hex;
using world_palette::Kind;


// Stores a builder under the name "Character"; its body runs when the template is instantiated,
// not now. The shapes come before the Character component because its Awake looks for the second
// renderer among them.
void RegisterCharacter(engine::World& world) {
    world.RegisterTemplate("Character", [](engine::World& w, engine::Transform* parent) {
        engine::GameObject* o = w.CreateGameObject("Character", parent);
        o->SetTag("Player");
        world_kit::Shape(w, "Body", PrimitiveType::Capsule, {0, 0, 0}, {0.8f, 0.5f, 0.8f},
                         world_palette::Of(Kind::Player), true, o->transform());
        world_kit::Shape(w, "Head", PrimitiveType::Sphere, {0, 0.75f, 0}, {0.6f, 0.6f, 0.6f},
                         world_palette::Shade(Kind::Player, 0.5f), true, o->transform());
        o->AddComponent<engine::ContactShadow>();
        auto* collider = o->AddComponent<engine::CapsuleCollider>();
        // From just above the ground (the character stands at y = 1) to the
        // top of its head, so that only things on the ground touch it.
        collider->center = {0, 0.3f, 0};
        collider->radius = 0.4f;
        // Taking height as the whole length, 0.3 plus and minus 0.7 spans -0.4 to 1.0 around the
        // object, which is 0.6 to 2.0 in the world when it stands at y = 1. The boxes reach up to
        // 1.4, so the character can touch them while staying clear of the ground's top at 0.
        collider->height = 1.4f;
        collider->isTrigger = true;
        auto* body = o->AddComponent<engine::Rigidbody>();
        // Movement sets the position itself each frame, so the body must not be driven by forces
        // or gravity as well.
        body->isKinematic = true;
        body->useGravity = false;
        o->AddComponent<Character>();
        return o;
    });
}

// The slab is 0.2 thick and centred at -0.1, which puts its top at y = 0, the level the other
// objects are placed on. MovePlayer accepts only hits on its own object's collider, so it has to
// sit on the same object as the box collider.
void BuildGround(engine::World& world) {
    engine::GameObject* ground =
        world_kit::Shape(world, "Ground", PrimitiveType::Cube, {0, -0.1f, 0}, {30, 0.2f, 30},
                         world_palette::Of(Kind::Ground));
    ground->GetComponent<engine::PrimitiveRenderer>()->ground = true;
    ground->AddComponent<engine::BoxCollider>();
    ground->AddComponent<MovePlayer>();
    const engine::Color line = world_palette::Shade(Kind::Ground, -0.15f);
    // Seven lines each way, 4 apart from -12 to 12. They are 0.02 high and centred at 0.01, so
    // they rise just above the ground's top instead of lying in the same plane.
    for (int i = -3; i <= 3; ++i) {
        world_kit::Shape(world, "LineX", PrimitiveType::Cube, {float(i) * 4, 0.01f, 0},
                         {0.05f, 0.02f, 30}, line, false);
        world_kit::Shape(world, "LineZ", PrimitiveType::Cube, {0, 0.01f, float(i) * 4},
                         {30, 0.02f, 0.05f}, line, false);
    }
}

// A cube with 1.4 sides needs its centre at y = 0.7 to rest on the ground, as both callers pass.
// The pointer ray finds objects by their colliders, so without the box Monster would not react.
void AddMonster(engine::World& world, const char* name, Vector3 at, engine::Color colour) {
    engine::GameObject* o =
        world_kit::Shape(world, name, PrimitiveType::Cube, at, {1.4f, 1.4f, 1.4f}, colour);
    o->AddComponent<engine::ContactShadow>();
    o->AddComponent<engine::BoxCollider>();
    o->AddComponent<Monster>();
}

void AddNpc(engine::World& world, const char* name, Vector3 at) {
    engine::GameObject* o = world_kit::Shape(world, name, PrimitiveType::Cylinder, at,
                                             {0.9f, 1.2f, 0.9f}, world_palette::Of(Kind::Obstacle));
    o->AddComponent<engine::ContactShadow>();
    o->AddComponent<engine::BoxCollider>();
    // The light is a child of the figure, so its position is relative: 1.4 above the figure's
    // centre.
    engine::GameObject* light =
        world_kit::Shape(world, "OverLight", PrimitiveType::Sphere, {0, 1.4f, 0},
                         {0.6f, 0.5f, 0.6f}, Hex(0xfff3a0), false, o->transform());
    auto* npc = o->AddComponent<NPC>();
    npc->nickname = name;
    // NPC::Start uses this id to switch the light off, so it has to be set before Start runs.
    npc->onMouseOverLight = light->id();
}

void BuildHud(engine::World& world) {
    // On the kit's design, following the width on narrow screens, so the
    // lines keep the type scale and wrap inside a phone's width.
    engine::GameObject* canvas = scene_kit::GameCanvas(world, "HUD", 0);
    engine::GameObject* status = scene_kit::Rect(canvas, "Status", {0.5f, 1}, {0, -30}, {1000, 130});
    // Dark type on the sky; the help has a panel of its own over the ground.
    scene_kit::AddText(status, "Connecting ...", style::type::kLabel, Hex(0x1d2a3a));
    // ConnectionStatus writes to the Text on its own object, so it belongs on the one that was
    // just given the text.
    status->AddComponent<ConnectionStatus>();
    engine::GameObject* help = scene_kit::Rect(canvas, "Help", {0.5f, 0}, {0, 30}, {1000, 130});
    scene_kit::AddImage(help, Hex(0x1d2a3a, 0.7f), false);
    // The text is 60 narrower and 10 lower than its panel, which leaves a margin of 30 at the
    // sides and 5 above and below.
    engine::GameObject* text = scene_kit::Rect(help, "Text", {0.5f, 0.5f}, {0, 0}, {940, 120});
    scene_kit::AddText(text, "The server echoes each move; point at the boxes and the figures",
                       style::type::kCaption, Hex(0xd8e0ea));
}

void BuildVrScene(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterCharacter(world);
    engine::Camera* camera =
        world_kit::PerspectiveCamera(world, {1, 8, -8}, {1, 1, 1}, 55, world_palette::kSky);
    camera->gameObject()->AddComponent<SmoothFollow>();
    world_kit::SunLight(world, {0.4f, -1, 0.6f});
    BuildGround(world);
    AddMonster(world, "Monster1", {-5, 0.7f, 4}, world_palette::Of(Kind::Enemy));
    AddMonster(world, "Monster2", {6, 0.7f, -3}, world_palette::Shade(Kind::Enemy, -0.2f));
    AddNpc(world, "NPC1", {4, 1.2f, 5});
    AddNpc(world, "NPC2", {-4, 1.2f, -4});
    BuildHud(world);
    world.CreateGameObject("VrApplication")->AddComponent<VrApplication>();
}

}  // namespace

engine::SceneTable Scenes() {
    engine::SceneTable table;
    // The only entry, so it has index 0 and is the scene the prototype starts with.
    table.Add("VrScene", BuildVrScene);
    return table;
}

}  // namespace click_to_move
