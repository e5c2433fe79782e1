/*
 * Drives stones and bullets, both of which get their velocity in OnEnable. Since a pool reuses an
 * object by switching it on, each launch sets the velocity afresh, with a new random heading for a
 * stone. A trigger touch can switch the object off again, and a bullet that meets a stone first
 * adds its points to the score.
 */
#include "prototypes/stone_shooter/StoneMover.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "prototypes/stone_shooter/GameProcessHandler.h"

namespace stone_shooter {

void StoneMover::Awake() {
    _speed = _settings ? _settings->StoneMovementSpeed : 0;
    _angle = _settings ? _settings->StoneSpreadAngle : 0;
}

void StoneMover::OnEnable() {
    const float a = engine::Random::Range(-_angle, _angle) * engine::Mathf::Deg2Rad;
    // Both parts are negated, so angle 0 is straight left; speed 3 at 20 degrees gives about
    // (-2.82, -1.03).
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->SetVelocity(engine::Vector2{std::cos(a), std::sin(a)} * -_speed);
}

void StoneMover::OnTriggerEnter2D(engine::Collider& other) {
    if (other.gameObject()->CompareTag("bullet") || other.IsTouchingLayers()) {
        gameObject()->SetActive(false);
    }
}

void BulletMover::Awake() {
    _speed = _playerSettings ? _playerSettings->BulletSpeed : 0;
    _points = _generalSettings ? _generalSettings->PointsPerStone : 0;
}

void BulletMover::OnEnable() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->SetVelocity(transform()->right().xy() * _speed);
}

void BulletMover::OnTriggerEnter2D(engine::Collider& other) {
    if (other.gameObject()->CompareTag("stone")) {
        // The score handler on the scene's "GameProcess" object.
        engine::GameObject* process = world().Find("GameProcess");
        // Without a score handler the bullet is still spent, just with no points.
        if (auto* game = process ? process->GetComponent<GameProcessHandler>() : nullptr)
            game->SetScore(game->Score() + _points);
        gameObject()->SetActive(false);
        return;
    }
    if (other.IsTouchingLayers()) gameObject()->SetActive(false);
}

}  // namespace stone_shooter
