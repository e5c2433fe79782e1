/*
 * Turns a key press into a flying shell. Start settles the muzzle object and the key, Update polls
 * that key, and Fire makes the shell, places it and then hands it its damage and velocity. The
 * damage is copied from the TankHealth on the same tank, so a bonus that ends later does not
 * weaken shells already in the air.
 */
#include "prototypes/tank_duel/TankAttack.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "prototypes/tank_duel/Effects.h"
#include "prototypes/tank_duel/Shell.h"
#include "prototypes/tank_duel/TankHealth.h"
#include "prototypes/tank_duel/TankMovement.h"

namespace tank_duel {

engine::KeyCode TankAttack::DefaultFireKey(int player) {
    switch (player) {
        case 1:
            return engine::KeyCode::Space;
        case 2:
            return engine::KeyCode::Return;
        default:
            return engine::KeyCode::None;
    }
}

void TankAttack::Start() {
    if (engine::Transform* fire = transform()->Find("FirePosition"))
        firePosition_ = fire->gameObject()->id();
    // A key set beforehand is kept. Without a TankMovement to give the number, the tank takes
    // player 1's key.
    if (firekey == engine::KeyCode::None) {
        const auto* movement = GetComponent<TankMovement>();
        firekey = DefaultFireKey(movement ? movement->number : 1);
    }
}

void TankAttack::Update() {
    // Player numbers other than 1 and 2 leave the key at None, and such a tank fires only through
    // a direct call of Fire.
    if (firekey != engine::KeyCode::None && engine::Input::GetKeyDown(firekey)) Fire();
}

engine::GameObject* TankAttack::Fire() {
    if (auto* source = GetComponent<engine::SoundSource>()) {
        source->SetVolume(1);
        source->Play();
    }
    PlayClipAt(world(), ShotAudio, transform()->position());
    engine::GameObject* muzzle = world().Get(firePosition_);
    // Without a muzzle child the shell starts at the tank's own origin.
    engine::Transform* from = muzzle ? muzzle->transform() : transform();
    engine::GameObject* made = world().Instantiate(shell);
    if (!made) return nullptr;
    made->transform()->SetPosition(from->position());
    // The rotation has to be set before the launch below, which reads the shell's own forward
    // direction.
    made->transform()->SetRotation(from->rotation());
    if (auto* s = made->GetComponent<Shell>()) {
        const auto* health = GetComponent<TankHealth>();
        s->damage = health ? health->damage : 0;
    }
    if (auto* body = made->GetComponent<engine::Rigidbody>())
        body->SetVelocity(made->transform()->forward() * shellSpeed);
    return made;
}

}  // namespace tank_duel
