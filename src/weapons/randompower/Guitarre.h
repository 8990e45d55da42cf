#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;

// The guitar. Draws a laser along its neck, a blast that lifts, or a burst of notes; the gem
// shows the next power in red, green or magenta.
class Guitarre : public WeaponBehaviour {
public:
    Guitarre();

    enum Power { kLaser, kUpBlast, kNotes, kPowerCount };

    Ref<GameObject> Laser;
    Ref<GameObject> UpSouffle;
    Ref<GameObject> RandomAttackNote;
    // One sound per power: the laser, the up-blast and the notes.
    AudioClipPtr PowerAbilityATTACK, PowerAbilityMONTE, PowerAbilitySTAGNE;
    int CountLaserBlock = 0;

    static constexpr int kFollowUntil = 60;
    static constexpr int kLaserLockSteps = 80;

    void ability(Vec2 power) override;
    void timedPhases() override;
};

}  // namespace ka
