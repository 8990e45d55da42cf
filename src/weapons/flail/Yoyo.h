#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class Line;
class Particles;
class Transform;

// The flail. A release blows up the ball, which then hangs still for the first 50 steps of the
// cooldown; the ball brakes hard when it meets another weapon.
class Yoyo : public WeaponBehaviour {
public:
    Yoyo();

    Ref<Transform> Bras;
    // Where the ball sits on the flail's body, in its own frame.
    Vec2 ball;
    Ref<Particles> TrailYOYO;
    Ref<GameObject> ExplosionYoyo;
    Ref<GameObject> ExplosionYoyoCollider;
    Ref<Line> filDuYoyo;
    float distance = 0;
    int stopCounter = 0;

    static constexpr float kRepelForce = 1030, kRepelRadius = 1.26f;
    static constexpr float kBrake = 1.4f, kClashBrake = 1.3f;
    static constexpr int kBrakeSteps = 3;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
    void timedPhases() override;
    // The ball hangs still in the first 50 steps of its cooldown.
    bool handlingAllowed() const override;
    void contactBegin(const Contact& contact) override;

private:
    Vec2 ballPosition() const;
};

}  // namespace ka
