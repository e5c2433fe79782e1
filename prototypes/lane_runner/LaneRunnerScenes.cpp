/*
 * Builds the run's world: the hit effect template, camera, light, floor, runner, pickups and HUD.
 * Scenes() enters BuildRun in the table under "Run", and BuildRun calls the other helpers in turn.
 * Objects refer to each other by id, so an id is filled in once its object exists: the floors
 * before FloorSetter, the runner before the camera's target, the labels before the fields that
 * name them.
 */
#include "prototypes/lane_runner/LaneRunnerScenes.h"

#include <initializer_list>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/engine/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/lane_runner/AnimationManager.h"
#include "prototypes/lane_runner/ChaseCamera.h"
#include "prototypes/lane_runner/FloorSetter.h"
#include "prototypes/lane_runner/GameAttribute.h"
#include "prototypes/lane_runner/Item.h"
#include "prototypes/lane_runner/MagnetCollider.h"
#include "prototypes/lane_runner/PlayerController.h"
#include "toolkit/views/AutoDestroy.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace lane_runner {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using scene_kit::Hex;

// The kinds' colours; the power-ups keep one hue each, told apart by the legend.
using world_palette::Kind;
constexpr Color kSky = world_palette::kSky;
constexpr Color kFloor = world_palette::Of(Kind::Ground);
constexpr Color kLaneLine = world_palette::Of(Kind::Accent);
constexpr Color kRunner = world_palette::Of(Kind::Player);
constexpr Color kCoin = world_palette::Of(Kind::Pickup);
const Color kStar = Hex(0xfff27a);
const Color kMagnet = Hex(0xc43cd2);
const Color kMultiply = Hex(0x3cc864);
const Color kShoe = Hex(0xff8c1a);  // apart from the runner's blue

// A pose of the runner's model at a time of a clip.
struct Key {
    float time;
    Vector3 position, rotation, scale;
};

// A key fills all three curves at the same time, so a clip sets position, rotation and scale
// together. Keys go in as listed, which is by rising time in the clips below.
engine::ClipPtr Clip(const std::string& name, float length, bool loop,
                     std::initializer_list<Key> keys) {
    auto clip = engine::AnimationClip::Make(name, length, loop);
    for (const Key& k : keys) {
        clip->position.push_back({k.time, k.position});
        clip->rotation.push_back({k.time, k.rotation});
        clip->scale.push_back({k.time, k.scale});
    }
    return clip;
}

// The names have to match AnimationManager's clip strings. Run and JumpLoop end on the pose they
// start with, so their loops repeat without a jolt.
void AddClips(engine::Animation* a) {
    // Keys carry the model's resting height of 0.8, the same as BuildRunner sets; offsets such as
    // the run's 0.12 bob are added to it.
    const Vector3 up{0, 0.8f, 0}, none{}, one = Vector3::one();
    a->AddClip(Clip(
        "Run", 0.4f, true,
        {{0, up, none, one}, {0.2f, up + Vector3{0, 0.12f, 0}, none, one}, {0.4f, up, none, one}}));
    a->AddClip(Clip("TurnLeft", 0.3f, false,
                    {{0, up, none, one}, {0.15f, up, {0, 0, 18}, one}, {0.3f, up, none, one}}));
    a->AddClip(Clip("TurnRight", 0.3f, false,
                    {{0, up, none, one}, {0.15f, up, {0, 0, -18}, one}, {0.3f, up, none, one}}));
    // Changes the shape alone: the jump's height comes from PlayerController's movement. The clip
    // ends stretched, and whichever plays next keys scale again.
    a->AddClip(Clip("JumpUp", 0.35f, false,
                    {{0, up, none, {1.1f, 0.8f, 1.1f}}, {0.35f, up, none, {0.9f, 1.15f, 0.9f}}}));
    a->AddClip(Clip(
        "JumpLoop", 0.5f, true,
        {{0, up, {-10, 0, 0}, one}, {0.25f, up, {-16, 0, 0}, one}, {0.5f, up, {-10, 0, 0}, one}}));
    a->AddClip(Clip("JumpDown", 0.3f, false,
                    {{0, up, none, one}, {0.3f, up, none, {1.15f, 0.8f, 1.15f}}}));
    // A full turn about x in 0.6 s; ending at 360 instead of 0 keeps it turning one way. The
    // middle key dips from 0.8 to 0.5.
    a->AddClip(Clip("Roll", 0.6f, false,
                    {{0, up, none, {1, 0.55f, 1}},
                     {0.3f, up - Vector3{0, 0.3f, 0}, {180, 0, 0}, {1, 0.55f, 1}},
                     {0.6f, up, {360, 0, 0}, one}}));
    a->AddClip(Clip("Dead", 1, false, {{0, up, none, one}, {1, up, {-90, 0, 0}, one}}));
}

void RegisterTemplates(engine::World& world) {
    world.RegisterTemplate(kHitEffectTemplate, [](engine::World& w, engine::Transform* parent) {
        GameObject* o = w.CreateGameObject("HitEffect", parent);
        GameObject* look = world_kit::Shape(w, "Look", PrimitiveType::Sphere, {}, Vector3::one(),
                                            Hex(0xfff6c8), false, o->transform());
        auto* pop = look->AddComponent<engine::Animation>();
        auto clip = engine::AnimationClip::Make("Pop", 0.35f);
        clip->scale = {{0, {0.2f, 0.2f, 0.2f}}, {0.15f, {1.1f, 1.1f, 1.1f}}, {0.35f, {}}};
        pop->AddClip(clip);
        pop->Play("Pop");
        // Waits 0.05 s longer than the pop, so the shrink is finished when the object goes.
        o->AddComponent<AutoDestroy>()->destroyTime = 0.4f;
        return o;
    });
}

GameObject* FloorPiece(engine::World& world, const std::string& name, float z) {
    GameObject* piece = world.CreateGameObject(name);
    piece->transform()->SetPosition({0, 0, z});
    // The piece reaches 68 units back and 32 ahead of its origin, so it
    // leap-frogs just as the runner steps onto the next one.
    GameObject* slab = world_kit::Shape(world, "Slab", PrimitiveType::Cube, {0, -0.5f, -18},
                                        {5.6f, 1, 100}, kFloor, true, piece->transform());
    // The slab's top is at y = 0 (centre -0.5, height 1), the level the runner stands on.
    slab->AddComponent<engine::BoxCollider>();
    auto* slabLook = slab->GetComponent<engine::PrimitiveRenderer>();
    slabLook->sortingOrder = -2;  // under everything
    slabLook->ground = true;
    // Two lines mark off three lanes, the middle one 1.7 wide. Their tops at 0.02 lie just above
    // the slab, so the surfaces don't coincide.
    for (float x : {-0.85f, 0.85f}) {
        world_kit::Shape(world, "Line", PrimitiveType::Cube, {x, 0.01f, -18}, {0.08f, 0.02f, 100},
                         kLaneLine, false, piece->transform())
            ->GetComponent<engine::PrimitiveRenderer>()
            ->sortingOrder = -1;
    }
    return piece;
}

// The trigger and the spin belong to the outer object and the shape to a child, so a tilt changes
// the look alone. Here Kind is the template parameter, which hides the palette's Kind; it must
// derive from Item, whose fields are set below.
template <class Kind>
GameObject* Pickup(engine::World& world, const std::string& name, Vector3 at, Color color,
                   PrimitiveType shape, Vector3 scale, Vector3 tilt, float spin) {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetPosition(at);
    auto* trigger = o->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    auto* item = o->AddComponent<Kind>();
    item->rotateSpeed = spin;
    item->hitEffect = kHitEffectTemplate;
    GameObject* look =
        world_kit::Shape(world, "Look", shape, {}, scale, color, true, o->transform());
    look->transform()->SetLocalEulerAngles(tilt);
    return o;
}

GameObject* CoinAt(engine::World& world, Vector3 at) {
    // The flattened cylinder is tilted by 90 degrees to stand on edge, and spins once in 3 s.
    GameObject* coin = Pickup<Coin>(world, "Coin", at, kCoin, PrimitiveType::Cylinder,
                                    {0.7f, 0.05f, 0.7f}, {90, 0, 0}, 120);
    // MagnetCollider goes by this tag; without it a coin would ignore the magnet.
    coin->SetTag("Coin");
    return coin;
}

void PowerUpAt(engine::World& world, int kind, Vector3 at) {
    // The remainder lets the caller simply keep counting: kind 3 is a shoe, kind 4 a star again.
    switch (kind % 4) {
        case 0:
            Pickup<Star>(world, "Star", at, kStar, PrimitiveType::Cube, {0.55f, 0.55f, 0.55f},
                         {45, 0, 45}, 90);
            break;
        case 1:
            Pickup<Magnet>(world, "Magnet", at, kMagnet, PrimitiveType::Capsule,
                           {0.45f, 0.35f, 0.45f}, {0, 0, 90}, 90);
            break;
        case 2:
            Pickup<Multiply>(world, "Multiply", at, kMultiply, PrimitiveType::Sphere,
                             {0.7f, 0.7f, 0.7f}, {}, 90);
            break;
        default:
            Pickup<Shoe>(world, "Shoe", at, kShoe, PrimitiveType::Cube, {0.7f, 0.35f, 0.45f}, {},
                         90);
            break;
    }
}

// The pickups: blocks of 24 units, each with a row of five coins in one
// lane, every third an arc of coins to jump for in the next lane, every
// fourth a power-up (star, magnet, multiplier, shoe in turn).
void LayTrack(engine::World& world) {
    const int lanes[] = {1, 2, 1, 0, 2, 0};
    int powerUps = 0;
    // The bound applies to a block's start: k = 49 starts at 1188 and is the last, as k = 50 would
    // start at 1212.
    for (int k = 0; 12 + 24.0f * k < kTrackLength; ++k) {
        const float z0 = 12 + 24.0f * k;
        const float x = kLaneX[lanes[k % 6]];
        for (int i = 0; i < 5; ++i)
            CoinAt(world, {x, 0.8f, z0 + 2.0f * i});
        // Block k = 2 starts at 60 with its row in lane 1 up to z = 68; its arc stands in lane 2
        // at 73, 75 and 77.
        if (k % 3 == 2) {
            const float ax = kLaneX[(lanes[k % 6] + 1) % 3];
            const float heights[] = {2.0f, 2.6f, 2.0f};
            for (int i = 0; i < 3; ++i)
                CoinAt(world, {ax, heights[i], z0 + 13 + 2.0f * i});
        }
        // k = 1, 5, 9 and 13 give star, magnet, multiplier and shoe in lanes 0, 1, 2 and 0. At z0
        // + 20 they lie beyond the row's end at z0 + 8 and an arc's at z0 + 17.
        if (k % 4 == 1) PowerUpAt(world, powerUps++, {kLaneX[(k / 4) % 3], 0.9f, z0 + 20});
    }
}

GameObject* BuildRunner(engine::World& world) {
    GameObject* runner = world.CreateGameObject("Runner");
    runner->SetTag("Player");
    runner->transform()->SetPosition({0, 0.05f, 0});
    auto* mover = runner->AddComponent<engine::CharacterController>();
    mover->radius = 0.4f;
    mover->height = 1.6f;
    // Half the height of 1.6, so the capsule's foot is at the runner's origin.
    mover->center = {0, 0.8f, 0};
    // The model is a child so that clips move the visible body and leave the runner's own position
    // to PlayerController.
    GameObject* model = world.CreateGameObject("Model", runner->transform());
    model->transform()->SetLocalPosition({0, 0.8f, 0});
    world_kit::Shape(world, "Body", PrimitiveType::Capsule, {0, -0.05f, 0}, {0.7f, 0.65f, 0.6f},
                     kRunner, true, model->transform());
    world_kit::Shape(world, "Head", PrimitiveType::Sphere, {0, 0.8f, 0.05f}, {0.45f, 0.45f, 0.45f},
                     world_palette::Shade(Kind::Player, 0.55f), true, model->transform());
    model->AddComponent<engine::ContactShadow>();
    auto* clips = model->AddComponent<engine::Animation>();
    AddClips(clips);
    auto* anims = runner->AddComponent<AnimationManager>();
    anims->animation = clips;

    // The magnet's zone: off until a magnet is taken; a kinematic body so
    // that its trigger moves with the runner.
    GameObject* zone = world.CreateGameObject("MagnetZone", runner->transform());
    zone->transform()->SetLocalPosition({0, 0.8f, 0});
    auto* body = zone->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    auto* field = zone->AddComponent<engine::SphereCollider>();
    field->isTrigger = true;
    field->radius = 5;
    zone->AddComponent<MagnetCollider>();
    // Ten across to match the field's radius of 5, and 0.8 - 0.78 = 0.02 above the runner's
    // origin, close to the ground.
    world_kit::Shape(world, "Ring", PrimitiveType::Cylinder, {0, -0.78f, 0}, {10, 0.01f, 10},
                     Color{0.77f, 0.24f, 0.82f, 0.3f}, false, zone->transform());
    zone->SetActive(false);

    auto* player = runner->AddComponent<PlayerController>();
    player->speed = 8;
    // The field shares the class's name but holds the id of the zone object, which the controller
    // switches on and off.
    player->MagnetCollider = zone->id();
    return runner;
}

void Legend(GameObject* canvas) {
    const struct {
        const char* name;
        const char* caption;
        Color color;
    } kinds[] = {{"Coin", "coin", kCoin},
                 {"Star", "star: speed", kStar},
                 {"Magnet", "magnet: pulls coins", kMagnet},
                 {"Multiply", "x2: double coins", kMultiply},
                 {"Shoe", "shoe: double jump", kShoe}};
    GameObject* legend = scene_kit::Rect(canvas, "Legend", {0.5f, 0}, {0, 140}, {1040, 210});
    scene_kit::AddImage(legend, Color{0.1f, 0.12f, 0.16f, 0.55f}, false);
    for (int i = 0; i < 5; ++i) {
        // Two columns 520 apart and rows 65 apart: i = 3, the multiplier, lands at x = 550, y =
        // 85.
        const float x = 30.0f + static_cast<float>((i % 2) * 520);
        const float y = 150.0f - static_cast<float>((i / 2) * 65);
        GameObject* swatch = scene_kit::Rect(legend, kinds[i].name, {0, 0}, {x, y}, {44, 44});
        scene_kit::AddImage(swatch, kinds[i].color, false);
        GameObject* text = scene_kit::Rect(legend, std::string(kinds[i].name) + "Caption", {0, 0},
                                           {x + 60, y - 8}, {440, 60});
        scene_kit::AddText(text, kinds[i].caption, 38)->alignment =
            engine::ui::TextAnchor::MiddleLeft;
    }
}

void BuildRun(engine::World& world) {
    scene_kit::EventSystem(world);
    RegisterTemplates(world);
    // The same eye and aim that ChaseCamera gives for a runner at x = 0, z = 0, so the view
    // doesn't jump at the start.
    engine::Camera* camera =
        world_kit::PerspectiveCamera(world, {0, 4.2f, -7.5f}, {0, 1, 8}, 60, kSky);
    // Just before a piece moves, the floor still reaches 100 units past the runner, 107.5 past the
    // camera. That is beyond this far plane, so the floor's end stays out of sight.
    camera->farClipPlane = 90;
    world_kit::SunLight(world, {0.3f, -1, 0.5f});

    // At 32 and 132 the pieces cover z = -36 to 64 and 64 to 164: they meet without a gap, and the
    // runner starts on the first.
    GameObject* floorA = FloorPiece(world, "FloorA", 32);
    GameObject* floorB = FloorPiece(world, "FloorB", 132);
    GameObject* runner = BuildRunner(world);
    auto* floors = runner->AddComponent<FloorSetter>();
    floors->floorOnRunning = floorA->id();
    floors->floorForward = floorB->id();
    camera->gameObject()->AddComponent<ChaseCamera>()->target = runner->id();
    LayTrack(world);

    GameObject* canvas = scene_kit::RootCanvas(
        world, "HUD", 0, {scene_kit::kDesignWidth, scene_kit::kDesignHeight}, 0);
    GameObject* coins = scene_kit::Rect(canvas, "Coins", {0, 1}, {40, -40}, {400, 120});
    scene_kit::AddText(coins, "0", 96, kCoin)->alignment = engine::ui::TextAnchor::MiddleLeft;
    GameObject* coinCaption = scene_kit::Rect(canvas, "CoinCaption", {0, 1}, {40, -150}, {400, 60});
    scene_kit::AddText(coinCaption, "coins", 40)->alignment = engine::ui::TextAnchor::MiddleLeft;
    GameObject* status = scene_kit::Rect(canvas, "Status", {1, 1}, {-40, -40}, {400, 120});
    scene_kit::AddText(status, "0", 96, kMultiply)->alignment = engine::ui::TextAnchor::MiddleRight;
    GameObject* statusCaption =
        scene_kit::Rect(canvas, "StatusCaption", {1, 1}, {-40, -150}, {400, 60});
    scene_kit::AddText(statusCaption, "x2 seconds", 40)->alignment =
        engine::ui::TextAnchor::MiddleRight;
    GameObject* help = scene_kit::Rect(canvas, "Help", {0.5f, 0}, {0, 40}, {1040, 90});
    scene_kit::AddText(help, "Drag: left/right change lane, up jumps, down rolls", 38);
    Legend(canvas);

    GameObject* game = world.CreateGameObject("GameAttribute");
    game->AddComponent<GameAttribute>()->Text_Coin = coins->id();
    // The label did not exist yet when BuildRunner made the controller, so its id is filled in
    // here.
    runner->GetComponent<PlayerController>()->statusText = status->id();
}

}  // namespace

engine::SceneTable Scenes() {
    engine::SceneTable table;
    table.Add("Run", BuildRun);
    return table;
}

}  // namespace lane_runner
