#include "fighter/CollisionWeapon.h"

#include <algorithm>
#include "fighter/PlayerDirection.h"
#include "fighter/skinad.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Particles.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"
#include "state/barre.h"
#include "weapons/WeaponTally.h"

namespace ka {
namespace {

constexpr int kBlueBodyLayer = 8;
constexpr int kRedBodyLayer = 11;

// What a weapon clash adds to the strength before the recoil is taken from it, and its cap.
constexpr float kClashBonus = 30;
constexpr float kClashCap = 80;
constexpr float kClashImpactAbove = 15;
constexpr float kBodyImpactAbove = 5;
constexpr float kRecoilShare = 0.5f;
constexpr float kLimbCap = 40;
// The opponent's torso follows a limb blow, harder than the limb itself.
constexpr float kTorsoFollow = 1.5f;

}  // namespace

// With a damage of 0.12, a weak point loses 0.08, a limb 0.06 and a head 0.10. Any other tag,
// weapons included, gives 0, which makes damage leave the bar and the tally alone.
float CollisionWeapon::damageFor(const std::string& tag, float damage) {
    if (tag == "pointfaible") return damage / 1.5f;
    if (tag == "membre") return damage * 0.5f;
    if (tag == "tete") return damage / 1.2f;
    return 0;
}

AudioSource* CollisionWeapon::sharedSource(Scene& scene) {
    for (const char* name : {"Main Camera", "SoundEffect"}) {
        if (GameObject* o = scene.find(name)) {
            if (auto* s = o->getComponent<AudioSource>()) return s;
        }
    }
    return nullptr;
}

void CollisionWeapon::onEnable() {
    Membre = ownBody();
    TimeReCollision = -1;
    TimeCollision = -1;
    // An effect switched on by an ability can land its first hit in that very step, before its
    // start(): it must sound and count for its side already.
    if (!gManag) findGame();
}

// A hurting shape on a piece without a body of its own (the grapnel's resting hook) strikes with
// the body it rides on.
RigidBody* CollisionWeapon::ownBody() {
    if (auto* body = gameObject().getComponent<RigidBody>()) return body;
    auto* shape = gameObject().getComponent<Collider>();
    return shape ? shape->attachedBody() : nullptr;
}

void CollisionWeapon::start() {
    Membre = ownBody();
    findGame();
}

void CollisionWeapon::findGame() {
    if (!source) source = sharedSource(scene());
    Manager = scene().find("GameManager");
    if (Manager) gManag = Manager->getComponent<GameManager>();
    tally = WeaponTally::of(gManag.get());
    if (PlayerBout) holder_ = PlayerBout->getComponent<PlayerDirection>();
}

void CollisionWeapon::physicsStep() {
    if (source && gManag) source->setVolume(gManag->Volume);
    // Both cooldowns count physics steps and block while at zero or above: one set to 3 goes 2, 1,
    // 0, -1 and lets a contact through after the fourth step.
    TimeCollision -= 1;
    TimeReCollision -= 1;
}

// A blow on a survival creature takes no fighter's health: its own knock-out sees to it.
bool CollisionWeapon::isCreaturePart(const GameObject& other) {
    const auto* part = other.getComponent<skinad>();
    return part && part->AiPart;
}

// A weapon with neither side flag set matches nothing, so together with AttackOnlyEnnemy it
// ignores every contact.
bool CollisionWeapon::reactsTo(int otherLayer) const {
    return (BlueObject && otherLayer == kRedBodyLayer) || (RedObject && otherLayer == kBlueBodyLayer);
}

void CollisionWeapon::contactBegin(const Contact& contact) {
    const GameObject& other = *contact.otherObject;
    if (AttackOnlyEnnemy && !reactsTo(other.layer())) return;
    float speed = Membre ? Membre->velocity().length() : 0;

    bool damaged = TimeCollision < 0 && !isCreaturePart(other) && damage(other.tag);
    if (TimeReCollision >= 0) {
        if (damaged) noteHitOn(other);
        return;
    }

    float strength = std::min(kSpeedToStrength * speed, kMaxStrength);
    for (int i = 0; i < contact.pointCount; ++i) strength = knockBack(contact, contact.points[i], strength);
    if (other.tag == "arme") countClash();
    if (damaged || damageFor(other.tag, 1) > 0) noteHitOn(other);
    TimeCollision = kDamageCooldown;
    TimeReCollision = kKnockBackCooldown;
}

bool CollisionWeapon::damage(const std::string& tag) {
    barre* bar = AutreJoueur.get();
    float taken = damageFor(tag, DAMAGE) * (holder_ ? holder_->blowShare() : 1.0f);
    if (!bar || taken <= 0) return false;
    if (WeaponTally* t = tally.get()) {
        WeaponTally::Side& side = t->side(RedObject);
        side.hitsLanded += 1;
        // A bar holds at most its whole health: what falls below empty was not taken from it.
        side.healthTaken += std::clamp(bar->Hp, 0.0f, taken);
    }
    bar->Hp -= taken;
    return true;
}

// Only a blow on the other side's body counts for the bout report.
void CollisionWeapon::noteHitOn(const GameObject& part) {
    bool red = part.layer() == kRedBodyLayer;
    if (!gManag || (!red && part.layer() != kBlueBodyLayer)) return;
    bool ownSideRed = holder_ ? holder_->PlayerOneOrTwo : RedObject;
    if (ownSideRed != red) MatchReport::noteHitTaken(*gManag, red);
}

void CollisionWeapon::countClash() {
    if (WeaponTally* t = tally.get()) t->side(RedObject).clashes += 1;
}

void CollisionWeapon::countPush(Vec2 push) {
    if (WeaponTally* t = tally.get()) {
        WeaponTally::Side& side = t->side(RedObject);
        side.largestPush = std::max(side.largestPush, push.length());
    }
}

float CollisionWeapon::knockBack(const Contact& contact, Vec2 point, float s) {
    const std::string& tag = contact.otherObject->tag;
    RigidBody* body = contact.otherBody;
    Vec2 d = point - transform().position().xy();
    Vec2 push;
    if (tag == "arme") {
        s += kClashBonus;
        if (PlayerDirection* fighter = holder_.get()) fighter->stunBras = (s - kClashBonus) * kRecoilShare;
        s = std::min(s, kClashCap);
        if (s > kClashImpactAbove) showImpact(point);
        push = d.normalized() * s * chocpowerWeapon;
        play(CoupArme, CoupArme2, CoupArme3);
    } else if (tag == "pointfaible") {
        play(CoupCorps, CoupCorps2, CoupCorps3);
        s = (s + 125) / 3;
        if (s > kBodyImpactAbove) showImpact(point);
        push = d * s * chocpowerSmallMember;
    } else if (tag == "membre") {
        play(CoupCorps, CoupCorps2, CoupCorps3);
        s = std::min((s + 30) / 3, kLimbCap);
        if (s > kBodyImpactAbove) showImpact(point);
        push = d * s * chocpowerMember;
        bool survival = gManag && gManag->TwoPlayerSurvival;
        if (!survival && CorpsDeAutreStick) CorpsDeAutreStick->addForce(push * kTorsoFollow);
    } else if (tag == "tete") {
        play(CoupCorps, CoupCorps2, CoupCorps3);
        s = (s + 150) / 3;
        if (s > kBodyImpactAbove) showImpact(point);
        push = d * s * chocpowerTete;
    } else {
        return s;
    }
    if (tag != "arme") countPush(push);
    if (body) {
        body->addForce(push);
        rbAutreCollider = body;
    }
    return s;
}

// The effect object is reused: a shown effect is left to run its course.
void CollisionWeapon::showImpact(Vec2 at) {
    if (!collision || collision->activeSelf()) return;
    collision->setActive(false);
    collision->setActive(true);
    collision->transform().setPosition(at);
    if (auto* sparks = collision->getComponent<Particles>()) sparks->burst(impactParticles);
}

void CollisionWeapon::play(const AudioClipPtr& a, const AudioClipPtr& b, const AudioClipPtr& c) {
    const AudioClipPtr* clips[3] = {&a, &b, &c};
    // Drawn before the checks, so the engine's random sequence moves on even when nothing can be
    // played.
    const AudioClipPtr& clip = *clips[engine().random().range(0, 2)];
    if (source && clip) source->playOneShot(*clip);
}

}  // namespace ka
