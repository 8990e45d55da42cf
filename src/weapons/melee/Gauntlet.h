#pragma once
#include <vector>
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class Collider;
class GameObject;
class PlayerDirection;
class RigidBody;
class SpriteRenderer;

// The pair of gloves; the behaviour runs on one of them. The free hand punches along the stick
// while the fighter is on the ground; a release makes both gloves rush along the release vector,
// then leave as rocket fists while the gloves are hidden, until they come back 40 steps later.
class Gauntlet : public WeaponBehaviour {
public:
    float speed = 0;
    float speedMain = 0;
    // The other hand and the glove it wears.
    Ref<RigidBody> AutreMain;
    Ref<GameObject> AutreGloves;
    Ref<PlayerDirection> Directionplayer;
    // Steps left in the rocket-fist sequence.
    int UltTime = 0;
    Ref<GameObject> Propulse1, Propulse2;
    Ref<GameObject> PunchJet1, PunchJet2;

    static constexpr float kRepelForce = 1060;
    static constexpr float kRepelRadius = 1.1f;
    static constexpr int kSequenceSteps = 150, kRushUntil = 120, kLaunchAt = 119, kBackAt = 80;
    static constexpr float kFreeHandDivisor = 1.7f, kOwnRushDivisor = 1.2f, kLaunch = 25;

    Gauntlet();

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void showGloves(bool shown);
    void launch(GameObject& fist, const GameObject& glove);

    std::vector<Ref<SpriteRenderer>> gloveSprites_;
    std::vector<Ref<Collider>> gloveColliders_;
};

}  // namespace ka
