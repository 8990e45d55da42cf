#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class Line;

// The dagger. Each release throws its slash and draws a fading trail from where it began; the
// third slash in a row is followed by a long cooldown.
class Knife : public WeaponBehaviour {
public:
    Knife();

    Ref<GameObject> SliceKnife;
    Ref<Line> TraceKnife;
    int numberOfUlt = 0;
    int timeSlach = 0;

    static constexpr float kSlashThrow = 50;
    static constexpr float kRepelForce = 1006, kRepelRadius = 1.2f;
    // Steps after the release before the dagger throws clear whoever stands by it: the slash's
    // pull has carried its fighter out and given it its colliders back by then.
    static constexpr int kRepelAfter = 16;
    static constexpr int kSlashesBeforeRest = 3;
    static constexpr int kRestCooldown = 250;
    static constexpr int kTrailFollowSteps = 30;
    static constexpr float kEndShrink = 0.05f, kStartShrink = 0.051f, kTrailOffBelow = 0.1f;

    void start() override;
    void ability(Vec2 power) override;
    void timedPhases() override;
};

}  // namespace ka
