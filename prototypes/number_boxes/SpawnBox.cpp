/*
 * Makes boxes from randomly picked templates, for the well and for the menu. SpawnBox makes one at
 * Start and then one each time a box calls Spawn, while MainMenu runs its own countdown and throws
 * each box off at a set velocity.
 */
#include "prototypes/number_boxes/SpawnBox.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/Rigidbody.h"

namespace number_boxes {

void SpawnBox::Start() {
    Spawn();
}

engine::GameObject* SpawnBox::Spawn() {
    if (boxList.empty()) return nullptr;
    // The index is valid as long as Range leaves out its upper bound, and the empty list is ruled
    // out above.
    const std::string& path =
        boxList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(boxList.size())))];
    engine::GameObject* box = world().Instantiate(path);
    if (!box) return nullptr;
    box->transform()->SetPosition(transform()->position());
    box->transform()->SetRotation(engine::Quaternion::identity());
    return box;
}

void MainMenu::Update() {
    nextSpawn -= engine::Time::deltaTime();
    if (nextSpawn > 0 || boxList.empty()) return;
    // Reset before the box is made, so a failed attempt also waits the full delay. With the
    // default values boxes come after 1 s and then about every 3 s.
    nextSpawn = spawnDelay;
    const std::string& path =
        boxList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(boxList.size())))];
    engine::GameObject* box = world().Instantiate(path);
    if (!box) return;
    engine::Transform* t = box->transform();
    t->SetPosition(transform()->position());
    // The extra quarter turn is for the box's looks; its velocity below follows the thrower's
    // rotation without it.
    const engine::Quaternion turn = transform()->rotation() * engine::Quaternion::Euler(0, 0, 90);
    t->SetRotation(turn);
    if (auto* body = box->GetComponent<engine::Rigidbody2D>())
        body->SetVelocity((transform()->rotation() * engine::Vector3::right()).xy() *
                          initialVelocity);
    lastBox = box->id();
    // Boxes that have flown off the screen go.
    world().Destroy(box, 20);
}

void MainMenu::Play() {
    world().LoadScene("Game");
}

void MainMenu::Quit() {
    engine::Application::Quit();
}

}  // namespace number_boxes
