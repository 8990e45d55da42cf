#pragma once
#include <vector>
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class SpriteRenderer;

// The bomb: every release throws a lit bomb from the pool along the aim, spinning.
class bomb : public WeaponBehaviour {
public:
    bomb();

    std::vector<Ref<GameObject>> SuperBullet;
    // The throw's impulse per unit of aim; the spin is twice it.
    float Speed = 0;
    Ref<SpriteRenderer> gunsprite;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
};

}  // namespace ka
