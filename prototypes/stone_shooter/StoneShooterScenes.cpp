/*
 * Builds the whole game in code: two object templates, the camera with its borders, the HUD, the
 * ship, the score handler and the stone generator. BuildScene makes one shared copy of each
 * settings struct and hands it to the templates and components. The templates are only recipes;
 * the ObjectPools on the ship and the generator instantiate them by path. Much of the wiring goes
 * by object name, tag or shared owner, so the strings and the choice of object here must match the
 * lookups in the components.
 */
#include "prototypes/stone_shooter/StoneShooterScenes.h"

#include <memory>

#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "prototypes/stone_shooter/CameraBorders.h"
#include "prototypes/stone_shooter/Controller.h"
#include "prototypes/stone_shooter/GameProcessHandler.h"
#include "prototypes/stone_shooter/ObjectPool.h"
#include "prototypes/stone_shooter/Settings.h"
#include "prototypes/stone_shooter/StoneGenerator.h"
#include "prototypes/stone_shooter/StoneMover.h"
#include "prototypes/stone_shooter/UI/ButtonActions.h"
#include "prototypes/stone_shooter/UI/MenuUi.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"
#include "toolkit/views/WorldKit.h"
#include "toolkit/views/WorldPalette.h"

namespace stone_shooter {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;
using SciptableObjects::GeneralSettings;
using SciptableObjects::PlayerSettings;
using world_palette::Kind;


void RegisterTemplates(engine::World& world, std::shared_ptr<const GeneralSettings> general,
                       std::shared_ptr<const PlayerSettings> player) {
    // The lambda outlives this call, so it captures the shared pointers by value and keeps the
    // settings alive for bullets made later.
    world.RegisterTemplate(
        kBulletTemplate, [general, player](engine::World& w, engine::Transform* parent) {
            engine::GameObject* o = w.CreateGameObject("Bullet", parent);
            // The movers and the ship tell what they touched by tag: "bullet" here and "stone"
            // below.
            o->SetTag("bullet");
            o->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
            auto* c = o->AddComponent<engine::CircleCollider2D>();
            // Half of the 0.3 look below, so the touch area matches the drawn sphere; the stone
            // pairs 0.5 with size 1 in the same way.
            c->radius = 0.15f;
            c->isTrigger = true;
            auto* mover = o->AddComponent<BulletMover>();
            mover->_generalSettings = general;
            mover->_playerSettings = player;
            world_kit::Shape(w, "Look", PrimitiveType::Sphere, {}, {0.3f, 0.3f, 0.3f},
                             world_palette::Of(Kind::Projectile), false, o->transform());
            return o;
        });
    world.RegisterTemplate(kStoneTemplate, [general](engine::World& w, engine::Transform* parent) {
        engine::GameObject* o = w.CreateGameObject("Stone", parent);
        o->SetTag("stone");
        o->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->radius = 0.5f;
        c->isTrigger = true;
        o->AddComponent<StoneMover>()->_settings = general;
        world_kit::Shape(w, "Look", PrimitiveType::Sphere, {}, Vector3::one(),
                         world_palette::Of(Kind::Enemy), true, o->transform());
        return o;
    });
}

// Gives the border a size but no position; CameraBorders receives the ids and places them.
engine::GameObject* Border(engine::World& world, const char* name, Vector2 size) {
    engine::GameObject* o = world.CreateGameObject(name);
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    return o;
}

void BuildHud(engine::World& world) {
    scene_kit::EventSystem(world);
    // On the kit's design, following the width on narrow screens, so the
    // score, the hint and the pause box keep the type scale and fit a phone.
    engine::GameObject* canvas = scene_kit::GameCanvas(world, "HUD", 0);
    auto* buttons = canvas->AddComponent<UI::ButtonActions>();
    canvas->AddComponent<UI::MenuUi>();
    engine::GameObject* score = scene_kit::Rect(canvas, "Score", {0, 1}, {40, -30}, {440, 110});
    auto* label = scene_kit::AddText(score, "Score: 0", style::type::kTitle);
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    score->AddComponent<UI::ScoreUi>();
    engine::GameObject* hint = scene_kit::Rect(canvas, "Hint", {0.5f, 0}, {0, 30}, {1000, 130});
    scene_kit::AddText(hint, "Arrows/WASD move, Space fires, Esc pauses",
                                    style::type::kLabel,
                                    scene_kit::Hex(0xb8c4d6));

    // Left active here: MenuUi finds it by this name in its Start and then hides it.
    engine::GameObject* panel = scene_kit::Fill(canvas, "PausePanel");
    scene_kit::AddImage(panel, Color{0, 0, 0, 0.6f});
    engine::GameObject* box = scene_kit::Rect(panel, "Box", {0.5f, 0.5f}, {0, 0}, {900, 760});
    scene_kit::AddImage(box, scene_kit::Hex(0x24324a));
    // A child of the panel, not of the box, because MenuUi looks up "Title" from the panel's
    // transform.
    engine::GameObject* title = scene_kit::Rect(panel, "Title", {0.5f, 0.5f}, {0, 230}, {800, 140});
    scene_kit::AddText(title, "Paused", style::type::kTitle);
    // A click goes to ButtonActions::Resume, whose OnResumed event lets GameProcessHandler restart
    // time and MenuUi hide the panel. MenuUi also finds this button by the name "Resume".
    scene_kit::Button(panel, "Resume", {0.5f, 0.5f}, {0, 20}, {560, 160}, scene_kit::Hex(0x3f8f5a),
                      "Resume", buttons, [buttons] { buttons->Resume(); });
    scene_kit::Button(panel, "Restart", {0.5f, 0.5f}, {0, -200}, {560, 160},
                      scene_kit::Hex(0x9a4b3c), "Restart", buttons,
                      [buttons] { buttons->Restart(); });
}

engine::GameObject* BuildShip(engine::World& world, std::shared_ptr<const GeneralSettings> general,
                              std::shared_ptr<const PlayerSettings> player) {
    engine::GameObject* ship = world.CreateGameObject("Ship");
    ship->SetTag("Player");
    ship->transform()->SetPosition({-6, 0, 0});
    auto* body = ship->AddComponent<engine::Rigidbody2D>();
    // Without this the ship would sink between velocity updates, and without the frozen rotation a
    // bump could turn its shot point.
    body->gravityScale = 0;
    body->freezeRotation = true;
    // Twice the half sizes gives a 3 by 1.5 box, the same extents that Controller uses to keep the
    // ship in view.
    ship->AddComponent<engine::BoxCollider2D>()->size = {2 * Controller::SelfSizeX,
                                                         2 * Controller::SelfSizeY};
    // Must be on the ship itself: Controller takes its bullets from the ObjectPool on its own
    // object.
    auto* bullets = ship->AddComponent<ObjectPool>();
    bullets->_template = kBulletTemplate;
    bullets->_settings = general;
    ship->AddComponent<Controller>()->_settings = player;
    engine::Transform* t = ship->transform();
    world_kit::Shape(world, "Hull", PrimitiveType::Cube, {-0.2f, 0, 0}, {2.4f, 0.9f, 0.8f},
                     world_palette::Of(Kind::Player), true, t);
    world_kit::Shape(world, "Wing", PrimitiveType::Cube, {-0.6f, 0, 0.2f}, {1.0f, 1.5f, 0.3f},
                     world_palette::Shade(Kind::Player, -0.3f), true, t);
    world_kit::Shape(world, "Nose", PrimitiveType::Sphere, {1.1f, 0, 0}, {0.8f, 0.6f, 0.6f},
                     world_palette::Shade(Kind::Player, 0.7f), true, t);
    engine::GameObject* shot = world.CreateGameObject("shotPoint", t);
    // Lies 1.5 + 0.4 = 1.9 from the centre, so a bullet of radius 0.15 starts 0.25 clear of the
    // ship's box.
    shot->transform()->SetLocalPosition({Controller::SelfSizeX + 0.4f, 0, 0});
    return ship;
}

}  // namespace

void BuildScene(engine::World& world, const GeneralSettings& generalValues,
                const PlayerSettings& playerValues) {
    // The scene works on its own copies, so the caller's structs need not live on, and const keeps
    // one component from changing the tuning of another.
    auto general = std::make_shared<const GeneralSettings>(generalValues);
    auto player = std::make_shared<const PlayerSettings>(playerValues);
    RegisterTemplates(world, general, player);
    engine::InputMap& input = world.System<engine::InputMap>();
    input.DefineButton("Fire", engine::KeyCode::Space, engine::KeyCode::LeftControl);

    engine::Camera* camera =
        world_kit::OrthographicCamera(world, {0, 0, -10}, 5, world_palette::kNight);
    auto* borders = camera->gameObject()->AddComponent<CameraBorders>();
    borders->_bulletBorder = Border(world, "BulletBorder", {1, 40})->id();
    borders->_stoneBorderX = Border(world, "StoneBorderLeft", {1, 40})->id();
    borders->_stoneBorderTopY = Border(world, "StoneBorderTop", {80, 1})->id();
    borders->_stoneBorderBotY = Border(world, "StoneBorderBottom", {80, 1})->id();
    world_kit::SunLight(world, {0.3f, -0.5f, 1});
    // A few far stars for depth.
    for (int i = 0; i < 24; ++i) {
        // x steps evenly while (i * 37) % 92 scatters y: i = 0, 1, 2, 3 give 0, 37, 74, 19, so y
        // is -4.6, -0.9, 2.8, -2.7. The pattern is the same on each build.
        const float x = -9.5f + 0.83f * i, y = -4.6f + static_cast<float>((i * 37) % 92) / 10.0f;
        world_kit::Shape(world, "Star", PrimitiveType::Quad, {x, y, 5}, {0.06f, 0.06f, 1},
                         scene_kit::Hex(0x6f7f99), false);
    }

    BuildHud(world);
    BuildShip(world, general, player);
    // Comes after the HUD and the ship, so ButtonActions and Controller exist when
    // GameProcessHandler looks for them in OnEnable. ScoreUi and BulletMover find this object by
    // its name.
    engine::GameObject* process = world.CreateGameObject("GameProcess");
    process->AddComponent<GameProcessHandler>()->_settings = general;
    engine::GameObject* generator = world.CreateGameObject("StoneGenerator");
    auto* pool = generator->AddComponent<ObjectPool>();
    pool->_template = kStoneTemplate;
    pool->_settings = general;
    generator->AddComponent<StoneGenerator>()->_settings = general;
}

engine::SceneTable Scenes() {
    engine::SceneTable table;
    // Empty braces take the defaults from the settings structs, such as a ship speed of 6 and 4
    // bullets per second.
    table.Add(kSceneName, [](engine::World& world) { BuildScene(world, {}, {}); });
    return table;
}

}  // namespace stone_shooter
