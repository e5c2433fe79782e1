#pragma once
// Small square particles: emitted `rateOverTime` per second and in bursts,
// from the object's position within `shapeRadius`, flying off at
// `startSpeed` in a direction within `spreadAngle` degrees of `direction`,
// pulled by `gravity` (units per second squared, y upward), living
// `startLifetime` seconds and fading out over their last half when
// `fadeOut`. Positions are in world space (screen pixels on the interface).
// Random numbers come from the shared engine::Random.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/UiDrawable.h"

namespace engine::ui {

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
};

class ParticleEmitter : public UiDrawable {
  public:
    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    float startLifetime = 1;
    float startSpeed = 100;
    float startSize = 10;
    Color startColor = Color::white();
    Vector2 gravity;
    Vector2 direction{0, 1};
    float spreadAngle = 360;
    float shapeRadius = 0;
    bool fadeOut = true;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    void Start() override;
    void Update() override;
    void Paint(UiPainter& painter) override;

    void Play();
    // Stops emitting; the particles alive fly on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_; }
    // Playing or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation by `dt` seconds (Update calls it).
    void Simulate(float dt);

  private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool started_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine::ui
