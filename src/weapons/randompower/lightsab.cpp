#include "weapons/randompower/lightsab.h"

#include <cmath>
#include "fighter/CollisionWeapon.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"

namespace ka {
namespace {
constexpr float kGlowVolume = 0.2f, kPunchGlowVolume = 0.6f;
constexpr float kStrikeVolume = 0.7f, kPunchVolume = 0.8f;
}  // namespace

lightsab::lightsab() : WeaponBehaviour(ControlTable::row("lightsab")) {}

void lightsab::start() {
    WeaponBehaviour::start();
    if (!mainHing) mainHing = gameObject().getComponent<HingeJoint>();
    // The fight starts on one blade and its lighter hits; the grip keeps the scene's limits.
    if (MainSabre) applyHits(kSingle);
}

void lightsab::applyHits(const Mode& mode) {
    if (CollisionWeapon* hit = saberStat.get()) {
        hit->DAMAGE = mode.damage;
        hit->chocpowerMember = mode.member;
        hit->chocpowerSmallMember = mode.smallMember;
        hit->chocpowerWeapon = mode.weapon;
    }
}

void lightsab::PowerRandom() {
    if (powerAcitavtion) return;
    power = engine().random().range(0, kDrawOutcomes - 1);
    AudioSource* source = control.source.get();
    if (power == kLightning) {
        if (forceEclair) forceEclair->setActive(true);
        if (source && PowerAbilityElectric) source->playOneShot(*PowerAbilityElectric, kGlowVolume);
        powerAcitavtion = true;
    } else if (power == kForcePush) {
        if (forcePunch) forcePunch->setActive(true);
        if (source && PowerAbilityForcePunch) source->playOneShot(*PowerAbilityForcePunch, kPunchGlowVolume);
        powerAcitavtion = true;
    }
}

void lightsab::physicsStep() {
    if (MainSabre && --untilDraw_ <= 0) {
        untilDraw_ = kDrawEvery;
        PowerRandom();
    }
    if (DoubleActive && control.rb) {
        control.rb->addImpulse(control.direction * kDoubleSwing * Engine::fixedDeltaTime());
    }
    WeaponBehaviour::physicsStep();
}

void lightsab::strike(GameObject* glow, GameObject* bolt, const AudioClipPtr& clip, float volume, Vec2 aim) {
    if (glow) glow->setActive(false);
    if (!bolt) return;
    bolt->setActive(false);
    float degrees = portable::atan2(aim.y, aim.x) * 180.0f / 3.14159265f;
    bolt->transform().setPose(transform().position().xy(), degrees);
    bolt->setActive(true);
    if (control.source && clip) control.source->playOneShot(*clip, volume);
}

void lightsab::ability(Vec2 aim) {
    if (!MainSabre) return;
    DoubleActive = !DoubleActive;
    const Mode& mode = DoubleActive ? kDouble : kSingle;
    applyHits(mode);
    if (HingeJoint* grip = mainHing.get()) grip->setLimits(-mode.limit, mode.limit);
    if (doubleSabreApp) doubleSabreApp->setActive(DoubleActive);
    if (!powerAcitavtion) return;
    powerAcitavtion = false;
    if (power == kLightning) strike(forceEclair.get(), forceEclairPower.get(), PowerAbilityElectric, kStrikeVolume, aim);
    if (power == kForcePush) strike(forcePunch.get(), forcePunchPower.get(), PowerAbilityForcePunch, kPunchVolume, aim);
}

void lightsab::timedPhases() {
    // The lightning's strike lasts until the short cooldown is nearly out.
    if (MainSabre && control.Cooldown == 1 && forceEclairPower) forceEclairPower->setActive(false);
}

}  // namespace ka
