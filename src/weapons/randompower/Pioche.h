#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;

// The pickaxe. Draws TNT, rock or piston; while it is ready its logo frame shows the next
// power's own logo, and while it cools the frame is hidden and its symbol shows instead, so the
// next draw stays a surprise until the pickaxe is ready.
class Pioche : public WeaponBehaviour {
public:
    Pioche();

    enum Power { kTnt, kRock, kPiston, kPowerCount };

    Ref<GameObject> Tnt;
    Ref<GameObject> Rock;
    Ref<GameObject> Piston;
    // The logo frame and the three power logos, shown one at a time in it.
    Ref<GameObject> Logo;
    Ref<GameObject> TntLogo;
    Ref<GameObject> RockLogo;
    Ref<GameObject> PistonLogo;
    // Shown while cooling.
    Ref<GameObject> symboleUlt;
    // Where rock and piston rise, in the pickaxe's own frame.
    Vec2 PowerOffset{2, 0};

    static constexpr float kTntThrow = 4;

    void start() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

    // The logo of a power.
    GameObject* logoOf(int power) const;

private:
    void showLogo();
};

}  // namespace ka
