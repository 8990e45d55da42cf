#pragma once
#include <vector>
#include "platform/Math.h"
#include "platform/Ref.h"
#include "weapons/GhostMode.h"

namespace ka {

class GameObject;
class PlayerDirection;
class RigidBody;
class WeaponControl;

// A fighter's ghost dash: its body turned to a ghost (see-through, touching neither fighter) and
// thrown along the aim as a whole, so that feet planted on the ground do not swallow the push;
// ending it puts the body back on its side's layer. Bodies and sprites are gathered once, so a
// dash allocates nothing.
class GhostDash {
public:
    void gather(GameObject& fighterRoot);
    // Every part of the fighter gains `velocity`, and its controller stops holding the body to
    // its control point for a moment; its sprites are drawn at `alpha`.
    void start(const WeaponControl& control, Vec2 velocity, float alpha);
    void end(const WeaponControl& control);

    // The controller's recoil stun that lets the body fly: it decays below 1 in about 17 steps.
    static constexpr float kLoose = 300;

private:
    GhostMode ghost_;
    std::vector<Ref<RigidBody>> bodies_;
};

}  // namespace ka
