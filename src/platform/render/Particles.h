#pragma once
#include <random>
#include <vector>
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace ka {

// A small emitter of round particles for sparks, trails and smoke. Particles are emitted at the
// object's position along its up direction and then live in world space. They are cosmetic and
// draw from a generator of their own, never the engine's, so that rendering cannot change a fight.
class Particles : public Drawable {
public:
    bool emitting = true;
    // Particles per second while emitting.
    float rate = 20;
    float lifetime = 0.6f;
    // Colour at birth, fading to trailColor at the end of life.
    Color startColor{1, 1, 1, 1};
    Color trailColor{1, 1, 1, 0};
    // Diameters in world units at birth and at the end of life.
    float startSize = 0.15f;
    float endSize = 0.0f;
    // World units per second, in a cone of spread degrees either side of the object's up.
    float speed = 3;
    float spread = 30;
    Vec2 gravity{0, 0};
    int maxParticles = 200;

    // Room for maxParticles from the start: an effect shown for the first time mid-fight
    // allocates nothing.
    Particles() { alive_.reserve(static_cast<std::size_t>(maxParticles)); }

    // Emits n particles at once.
    void burst(int n);
    int aliveCount() const { return static_cast<int>(alive_.size()); }
    // Advances the particles by dt; frame() calls it with the frame's time.
    void advance(float dt);

    void frame() override;
    void draw(Painter& painter, const Camera& camera) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
    };
    void emitOne();
    float uniform(float lo, float hi);

    std::vector<Particle> alive_;
    float owed_ = 0;
    std::minstd_rand generator_{nextSeed()};
    Mesh mesh_;

    static unsigned nextSeed();
};

}  // namespace ka
