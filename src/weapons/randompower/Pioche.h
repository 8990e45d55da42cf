#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;

// The pickaxe. Draws TNT, rock or piston; its logo shows the next power in that power's colour
// and is hidden while cooling, so the next draw stays a surprise until the pickaxe is ready.
class Pioche : public WeaponBehaviour {
public:
    Pioche();

    enum Power { kTnt, kRock, kPiston, kPowerCount };

    Ref<GameObject> Tnt;
    Ref<GameObject> Rock;
    Ref<GameObject> Piston;
    Ref<GameObject> Logo;
    // Where rock and piston rise, in the pickaxe's own frame.
    Vec2 PowerOffset{2, 0};

    static constexpr float kTntThrow = 4;

    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void draw();
};

}  // namespace ka
