#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class Equilibre;
class GameManager;
class GameObject;
class Jambe;
class Pied;
class PlayerDirection;
class PointEffector;
class explsionActiveKnockBack;
class barre;

// On every body part of a fighter and of a survival creature: colours the part, knocks the
// fighter's balance out when a weapon touches it, lifts the part out of the fighters' layers for
// a while when it is pressed hard against other bodies, knocks out and scores a creature hit
// hard enough, and lets a creature bite the fighters.
class skinad : public Behaviour {
public:
    Ref<GameManager> SkinChoose;
    // Set on the red fighter's parts; a creature part is drawn black only when it is set.
    bool Player1 = false;
    // The part's own layer, recorded at start.
    int layer = 0;
    // Invulnerability steps.
    int invincib = -1;
    // The last torso balance a blow knocked out.
    Ref<Equilibre> equil;
    Ref<GameObject> Corps1;
    Ref<GameObject> Corps2;
    Ref<PlayerDirection> FollowPlayer1;
    bool AiPart = false;
    Ref<GameObject> AIParent;
    Ref<Equilibre> corpsCode1;
    Ref<Equilibre> corpsCode2;
    Ref<Pied> PiedCode1;
    Ref<Pied> PiedCode2;
    Ref<Jambe> JambeCode1;
    Ref<Jambe> JambeCode2;
    // Countdown to removing a knocked-out creature.
    int Desactive = -5;
    Ref<GameObject> AIAllBody;
    Ref<GameObject> BoutAi;
    float hauteur = 0;
    Ref<barre> JoueurVIe;
    Ref<barre> JoueurVIe2;
    // Relative speed a weapon needs to knock a creature out.
    float ImpactPower = 10;
    Ref<AudioSource> source;
    AudioClipPtr CoupCorps;
    AudioClipPtr CoupCorps2;
    AudioClipPtr CoupCorps3;
    int randomFrappe = 0;
    float BonusScore = 0;

    static constexpr int kInvulnerableAt = 70;
    static constexpr int kKnockOutSteps = 100;
    static constexpr float kBite = 0.014f;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

private:
    static constexpr int kPressedStep = 20;
    static constexpr int kGhostLayer = 20;
    static constexpr float kStunPerSpeed = 3;
    static constexpr float kStunBase = 100;
    static constexpr int kBiteKnockBackDraw = 2;
    static constexpr float kBiteKnockBackForce = 1000;

    void colourPart();
    void stunTorsos(float relativeSpeed);
    void setCreatureLimp(bool limp);
    void bite(const Contact& contact);
    void play();

    // Where the creature's control point stands in its rag doll, recorded when enabled.
    float controlPointHeight_ = 0;
    std::vector<Ref<explsionActiveKnockBack>> blasts_;
    Ref<PointEffector> knockBackField_;
};

}  // namespace ka
