/*
 * Turns the two axes of one player into the body's velocity and spin, and picks the engine clip
 * from the same values.
 */
#include "prototypes/tank_duel/TankMovement.h"

#include <cmath>

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Rigidbody.h"

namespace tank_duel {

std::string TankMovement::VerticalAxis(int player) {
    return "Verticalplayer" + std::to_string(player);
}

std::string TankMovement::HorizontalAxis(int player) {
    return "player" + std::to_string(player) + "Horizontal";
}

void TankMovement::Awake() {
    AnswerMessage("Add_Speed", [this] {
        speed += kSpeedBonus;
        // Each pickup takes back its own 5, so two at once give 15, then 10, then 5.
        Invoke("Reduce_Speed", kBonusSeconds, [this] { speed -= kSpeedBonus; });
    });
}

void TankMovement::FixedUpdate() {
    engine::InputMap& input = engine::InputMap::Current();
    const float v = input.GetAxis(VerticalAxis(number));
    const float h = input.GetAxis(HorizontalAxis(number));
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // The velocity is replaced and not added to, so the tank stops as soon as the axis is back
        // at 0. An axis of -1 at speed 5 drives it backwards at 5.
        body->SetVelocity(transform()->forward() * v * speed);
        body->SetAngularVelocity(transform()->up() * h * angularSpeed);
    }
    EngineSound(h, v);
}

void TankMovement::EngineSound(float h, float v) {
    auto* source = GetComponent<engine::SoundSource>();
    if (!source) return;
    const bool driving = std::fabs(h) > 0.1f || std::fabs(v) > 0.1f;
    const std::string& wanted = driving ? drivingAudio : idleAudio;
    if (wanted != engineClip_) {
        source->SetClipPath(wanted);
        engineClip_ = wanted;
    }
    // TankAttack::Fire raises this same source to full volume for a shot, so the level is set
    // again on each step.
    source->SetVolume(0.2f);
    if (!source->isPlaying()) source->Play();
}

}  // namespace tank_duel
