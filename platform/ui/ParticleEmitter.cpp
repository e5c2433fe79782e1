/*
 * Simulates particles step by step and draws each visible one as a solid square. Update passes a
 * time step to Simulate, which moves and expires existing particles before it emits new ones, so a
 * new particle first moves in the following step. Play and Stop switch emission, while particles
 * already out keep moving unless cleared.
 */
#include "platform/ui/ParticleEmitter.h"

#include <cmath>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/UiPainter.h"

namespace engine::ui {

void ParticleEmitter::Start() {
    // Stop sets started_ too, so a Play or Stop made before Start is not overridden by
    // playOnAwake.
    if (playOnAwake && !started_) Play();
}

void ParticleEmitter::Play() {
    started_ = true;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
    started_ = true;
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Update() {
    const TimeState& t = world().time();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleEmitter::Emit(int count) {
    const Vector2 origin = transform()->position().xy();
    const float base = std::atan2(direction.y, direction.x);
    // Once maxParticles is reached, the rest of the request is dropped, not queued.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float angle = base + Random::Range(-0.5f, 0.5f) * spreadAngle * Mathf::Deg2Rad;
        const float at = Random::Range(0.0f, 2 * Mathf::PI);
        // The square root spreads particles evenly over the disc's area; a plain uniform radius
        // would crowd the centre.
        const float r = shapeRadius * std::sqrt(Random::value());
        p.position = origin + Vector2{std::cos(at), std::sin(at)} * r;
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * startSpeed;
        // The floor keeps the age / lifetime division in Paint away from zero.
        p.lifetime = std::max(startLifetime, 0.001f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    const float before = time_;
    time_ += dt;
    for (const ParticleBurst& burst : bursts) {
        // The window includes its start and excludes its end, so a burst on the boundary between
        // two steps fires once. One at time 0 fires in the first step.
        if (burst.time >= before && burst.time < time_) Emit(burst.count);
    }
    emitDebt_ += rateOverTime * dt;
    const int whole = int(emitDebt_);
    // The fraction is carried over so that low rates still emit: 10 per second at steps of 0.025
    // adds 0.25, about one particle every fourth step.
    emitDebt_ -= float(whole);
    Emit(whole);
    if (time_ >= duration) {
        if (loop) {
            time_ = 0;
        } else {
            playing_ = false;
        }
    }
}

void ParticleEmitter::Paint(UiPainter& painter) {
    for (const Particle& p : particles_) {
        Color c = p.color;
        // Clamping holds full alpha until half the lifetime; at three quarters the factor is 2 *
        // 0.25 = 0.5.
        if (fadeOut) c.a *= Mathf::Clamp01(2 * (1 - p.age / p.lifetime));
        c.a *= painter.alpha();
        if (c.a <= 0) continue;
        const Vector2 at = painter.ToPixel(p.position);
        const float half = p.size / 2;
        painter.renderer().DrawSolidQuad(Quad::FromRect(at.x - half, at.y - half, p.size, p.size),
                                         c);
    }
}

}  // namespace engine::ui
