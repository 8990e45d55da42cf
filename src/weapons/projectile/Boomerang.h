#pragma once
#include <array>
#include "platform/Math.h"
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class BoomerangPiece;

// The boomerangs, one in each hand: a release throws every boomerang in hand along the aim;
// each comes home to its own hand by itself and is caught there.
class Boomerang : public WeaponBehaviour {
public:
    Boomerang();

    // The front hand's boomerang and the back hand's.
    std::array<Ref<BoomerangPiece>, 2> pair;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
    // Armed while a boomerang is in hand.
    bool held() const override;
};

}  // namespace ka
