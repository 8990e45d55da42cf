#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class Collider;
class GameObject;
class Line;
class RigidBody;
class SpriteRenderer;

// The grappling hook, on the flying hook's body. Home, the hook rests at the launcher's muzzle
// (GrabStatic, swung by the stick like any weapon); a release fires the flying hook along the
// last aim, and when it bites almost anything it holds there, the fighter's arm dragged along
// the rope, until the arm reaches it, the bite runs out or a timeout brings it home.
class grappin : public WeaponBehaviour {
public:
    grappin();

    // The fighter's arm: the rope's other end, and what the hook drags while it holds.
    Ref<GameObject> bras;
    Ref<Line> filDuGrappin;
    // Launch impulse gain.
    float shoot = 0;
    // This step's distance from the arm to the hook.
    float Distance = 0;
    // The resting hook at the launcher's muzzle, and the flying hook (this object).
    Ref<GameObject> GrabStatic;
    Ref<GameObject> GrabShoot;
    // At least 1 while the hook holds; counts down every step.
    int GrabCount = 0;
    // The hook is home and may be fired.
    bool isGrab = true;
    // Flight or bite timeout, in steps.
    int timeGrab = 0;

    static constexpr int kFlightSteps = 60;
    static constexpr int kBiteSteps = 200;
    static constexpr int kBiteStepsPerUnit = 100;
    static constexpr float kLaunchGain = 1.2f;
    static constexpr float kFlightDrag = 0;
    static constexpr float kFlightAngularDrag = 1;
    static constexpr float kBiteDrag = 100;
    static constexpr float kBiteAngularDrag = 50;
    // Beyond this the biting hook is reeled in a little too; within the other the hook is home.
    static constexpr float kReelInDistance = 5;
    static constexpr float kHomeDistance = 2;
    static constexpr float kReelInShare = -0.25f;
    static constexpr float kRopeDepth = -2;

    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

    // Fires the hook along the release vector when it is home.
    void ability(Vec2 power) override;
    // Back at the muzzle, ready to fire again.
    void bringHome();

    // A release while the hook is out, waiting for it to come home.
    bool launchPending() const { return launchPending_; }

private:
    void launch(Vec2 power);
    void dropPendingLaunch();
    void drawRope();
    void holdOrHandle();
    void countDownFlight();
    // A form of the hook, cached at start: what shows it and what makes it collide.
    struct Form {
        Ref<SpriteRenderer> look;
        Ref<Collider> collider;
        void show(bool shown) const;
    };
    static Form formOf(const GameObject* form);
    void ropeAtHook();
    void freezeFlyingHook(bool frozen);

    Form resting_, flying_;
    bool launchPending_ = false;
    // The body the stick swings while the hook is not holding: the resting hook's.
    Ref<RigidBody> restingBody_;
    Ref<RigidBody> armBody_;
};

}  // namespace ka
