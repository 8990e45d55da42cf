#pragma once
#include <string>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class GameManager;
class GameObject;
class PlayerDirection;
class RigidBody;
class Scene;
class barre;
class WeaponTally;

// On every body that can hurt (blades, heads, projectiles): a contact with a fighter's head, limb
// or weak point lowers the opponent's health and pushes the part away; a contact with another
// weapon pushes it away and makes the own fighter recoil. A full contact starts two cooldowns:
// no damage for 5 steps, no push for 10.
class CollisionWeapon : public Behaviour {
public:
    // Restrict hits to the enemy side's body layer.
    bool AttackOnlyEnnemy = false;
    bool BlueObject = false;
    bool RedObject = false;
    // The impact effect, inactive until shown at a contact point; its Particles, if any, burst.
    Ref<GameObject> collision;
    int impactParticles = 12;
    Ref<RigidBody> rbAutreCollider;
    Ref<RigidBody> Membre;
    float chocpowerWeapon = 0;
    float chocpowerTete = 0;
    float chocpowerMember = 0;
    float chocpowerSmallMember = 0;
    // Knock-back cooldown in steps.
    float TimeReCollision = 30;
    // Carries the own fighter's PlayerDirection; may be absent.
    Ref<GameObject> PlayerBout;
    Ref<RigidBody> CorpsDeAutreStick;
    Ref<barre> AutreJoueur;
    float DAMAGE = 0;
    // Damage cooldown in steps.
    int TimeCollision = -1;
    Ref<AudioSource> source;
    AudioClipPtr CoupArme;
    AudioClipPtr CoupArme2;
    AudioClipPtr CoupArme3;
    AudioClipPtr CoupCorps;
    AudioClipPtr CoupCorps2;
    AudioClipPtr CoupCorps3;
    Ref<GameManager> gManag;
    Ref<GameObject> Manager;
    // Where this side's hits are counted for the run report.
    Ref<WeaponTally> tally;

    static constexpr int kDamageCooldown = 5;
    static constexpr float kKnockBackCooldown = 10;

    void onEnable() override;
    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

    // Health taken by one damaging contact on a part with this tag; 0 for tags that take none.
    static float damageFor(const std::string& tag, float damage);
    // Where blows sound when a component has no source of its own: the camera's, else the
    // shared effect source.
    static AudioSource* sharedSource(Scene& scene);

private:
    static constexpr float kSpeedToStrength = 10;
    static constexpr float kMaxStrength = 200;

    bool reactsTo(int otherLayer) const;
    RigidBody* ownBody();
    static bool isCreaturePart(const GameObject& other);
    void findGame();
    // Whether the blow took health from the opponent's bar.
    bool damage(const std::string& tag);
    void noteHitOn(const GameObject& part);
    void countClash();
    void countPush(Vec2 push);
    // Pushes the touched body at one contact point; returns the strength the next point starts from.
    float knockBack(const Contact& contact, Vec2 point, float strength);
    void showImpact(Vec2 at);
    void play(const AudioClipPtr& a, const AudioClipPtr& b, const AudioClipPtr& c);

    // The own fighter's controller, from PlayerBout: its level decides how hard a blow lands.
    Ref<PlayerDirection> holder_;
};

}  // namespace ka
