/*
 * Moves, ages and emits particles in advance(), then draws the live ones as discs in one mesh.
 * frame() and burst() feed the same list, which emitOne() caps at maxParticles.
 */
#include "platform/render/Particles.h"

#include <algorithm>
#include "platform/Engine.h"
#include "platform/render/Camera.h"

namespace ka {

unsigned Particles::nextSeed() {
    static unsigned emitters = 0;
    return 0x9e3779b9u + ++emitters;
}

float Particles::uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(generator_); }

void Particles::emitOne() {
    if (static_cast<int>(alive_.size()) >= maxParticles) return;
    // The speed vector starts along x, so the added 90 degrees make rotation 0 point up.
    float heading = transform().rotation() + 90.0f + uniform(-spread, spread);
    Vec2 velocity = rotate({speed * uniform(0.6f, 1.0f), 0}, heading);
    alive_.push_back({transform().position().xy(), velocity, 0});
}

void Particles::burst(int n) {
    alive_.reserve(static_cast<size_t>(maxParticles));
    for (int i = 0; i < n; ++i) emitOne();
}

void Particles::advance(float dt) {
    alive_.reserve(static_cast<size_t>(maxParticles));
    for (size_t i = 0; i < alive_.size();) {
        Particle& p = alive_[i];
        p.age += dt;
        if (p.age >= lifetime) {
            // The last particle fills the gap and i stays, so that one is advanced next; order
            // isn't kept.
            p = alive_.back();
            alive_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting) {
        owed_ = 0;
        return;
    }
    // Fractions carry over: rate 20 at 0.016 s owes 0.32 a step, so the fourth emits one and
    // leaves 0.28.
    owed_ += rate * dt;
    while (owed_ >= 1.0f) {
        emitOne();
        // Paid off even when the list is full, so no backlog bursts out later.
        owed_ -= 1.0f;
    }
}

void Particles::frame() { advance(engine().deltaTime()); }

void Particles::draw(Painter& painter, const Camera& camera) {
    if (alive_.empty()) return;
    mesh_.clear();
    float ppu = camera.pixelsPerUnit();
    for (const Particle& p : alive_) {
        float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
        float radius = 0.5f * lerp(startSize, endSize, t) * ppu;
        if (radius < 0.25f) continue;
        mesh_.addDisc(camera.worldToScreen(p.position), radius, lerp(startColor, trailColor, t),
                      std::min(Mesh::segmentsForPixelRadius(radius), 10));
    }
    painter.triangles(mesh_.vertices, mesh_.indices);
}

}  // namespace ka
