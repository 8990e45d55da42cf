#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class GameObject;
class RigidBody;
class SpriteRenderer;
class TextLabel;

// A bomb lying in the arena with its seconds written on it: knocked about until its count runs
// out, then it bangs where it lies, and its wreck keeps going off once a second. It stays quiet
// while the end-of-bout message is up.
class TimeBomb : public Behaviour {
public:
    Ref<GameObject> Explosion;
    Ref<TextLabel> TimeBombe;
    int timeToActivate = 0;
    Ref<RigidBody> rb;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;
    // The bomb's look, hidden once it has gone off.
    Ref<SpriteRenderer> look;

    static constexpr int kFewestSeconds = 25;
    static constexpr int kMostSeconds = 29;
    static constexpr double kFirstTick = 0.1;
    static constexpr double kTick = 1;

    void start() override;
    // Once a second: the count goes down, or, when it is out, the bang.
    void Bommbedelay();

private:
    bool boutOver() const;
    void showCount();
};

}  // namespace ka
