#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class GameObject;
class RigidBody;

// An electric stun on one side's weapon layer (9 blue, 12 red): the first body of the other side
// to come into it stiffens its whole fighter, limbs locked against turning, for 1.5 s.
class disemblr : public Behaviour {
public:
    // The stunned fighter's root.
    Ref<GameObject> ParentStick;
    // Shown when a stun starts; may be empty.
    Ref<GameObject> EffetLier;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;
    // A stun is running.
    bool Eletric = false;

    static constexpr double kStunSeconds = 1.5;

    void start() override;
    void onEnable() override;
    void triggerEnter(Collider& other) override;

    // Lets the stunned fighter's limbs turn again.
    void release();

private:
    // The stunned fighter's bodies that can be stiffened: room kept between stuns.
    std::vector<RigidBody*> bodies_;

    void takeSharedSource();
    void collectBodies();
};

}  // namespace ka
