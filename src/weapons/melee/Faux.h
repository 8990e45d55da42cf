#pragma once
#include "platform/Ref.h"
#include "weapons/GhostMode.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class CircleCollider;
class GameObject;
class Line;
class Transform;

// The sickle. A release throws a reaping circle round the sickle that shrinks onto it, and turns
// its own fighter to a ghost for the first 50 steps.
class Faux : public WeaponBehaviour {
public:
    Ref<GameObject> ObjectEnvoi;
    Ref<GameObject> PlayerParent;
    // The circle's edge as drawn: a unit ring scaled to the radius, its line keeping the width it
    // was given in the world whatever the radius.
    Ref<Transform> Anneau;

    static constexpr float kStartRadius = 15;
    static constexpr float kShrinkPerStep = 0.16f;
    static constexpr int kShrinkUntil = 270, kGhostUntil = 320;
    static constexpr float kGhostAlpha = 0.35f;

    Faux();

    void start() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void setRadius(float radius);

    Ref<CircleCollider> circle_;
    Ref<Line> edge_;
    float edgeWidth_ = 0;
    float radius_ = 0;
    GhostMode ghost_;
};

}  // namespace ka
