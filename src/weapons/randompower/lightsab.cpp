/*
 * Runs a sabre that toggles between single and double form on release and sometimes carries a
 * charged strike. physicsStep() counts down to a draw, PowerRandom() may store a charge in power
 * and powerAcitavtion, and the next ability() call changes the form and then spends that charge.
 * timedPhases() later ends the lightning's contact. Draws, form changes and strikes are reserved
 * for the sabre with MainSabre set.
 */
#include "weapons/randompower/lightsab.h"

#include <cmath>
#include "fighter/CollisionWeapon.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"

namespace ka {
namespace {
constexpr float kGlowVolume = 0.2f, kPunchGlowVolume = 0.6f;
constexpr float kStrikeVolume = 0.7f, kPunchVolume = 0.8f;

// Gives null for a missing strike object, so callers can pass an unset reference.
Collider* edgeOf(GameObject* strike) { return strike ? strike->getComponent<BoxCollider>() : nullptr; }
}  // namespace

lightsab::lightsab() : WeaponBehaviour(ControlTable::row("lightsab")) {}

void lightsab::start() {
    WeaponBehaviour::start();
    if (!mainHing) mainHing = gameObject().getComponent<HingeJoint>();
    if (AutreSabre) autreBody_ = AutreSabre->getComponent<RigidBody>();
    eclairEdge_ = edgeOf(forceEclairPower.get());
    punchEdge_ = edgeOf(forcePunchPower.get());
    // A second sabre stops here, leaving the hit values and the other sabre's visibility to the
    // main one.
    if (!MainSabre) return;
    // The fight starts on two single sabres and their lighter hits; the grip keeps the scene's limits.
    applyHits(saberStat.get(), kSingle);
    if (AutreSabre) AutreSabre->setActive(true);
}

void lightsab::applyHits(CollisionWeapon* hit, const Mode& mode) {
    if (!hit) return;
    hit->DAMAGE = mode.damage;
    hit->chocpowerMember = mode.member;
    hit->chocpowerSmallMember = mode.smallMember;
    hit->chocpowerWeapon = mode.weapon;
}

// Draws 0 to 14: 3 charges lightning, 5 charges the push, and the other thirteen values leave no
// charge. A held charge blocks further draws, so it cannot be replaced before it is released.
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
    // The count falls only on the main sabre, since the test stops before the decrement otherwise.
    if (MainSabre && --untilDraw_ <= 0) {
        untilDraw_ = kDrawEvery;
        PowerRandom();
    }
    if (DoubleActive && control.rb) {
        control.rb->addImpulse(control.direction * kDoubleSwing * Engine::fixedDeltaTime());
    }
    // The second sabre is swung by the same stick, with last step's aim, as the first is.
    if (RigidBody* other = autreBody_.get(); other && AutreSabre->activeInHierarchy()) {
        other->addForce(control.direction * autreManiment * Engine::fixedDeltaTime());
    }
    // The base step comes last, so the swings above use the direction left by the step before.
    WeaponBehaviour::physicsStep();
}

void lightsab::strike(GameObject* glow, GameObject* bolt, Collider* edge, const AudioClipPtr& clip, float volume,
                      Vec2 aim) {
    if (glow) glow->setActive(false);
    if (!bolt) return;
    // The bolt is switched off, posed and switched on again, so it appears already in place even
    // if the last strike was still showing. Its collider is enabled in between, because
    // timedPhases() may have left it off.
    bolt->setActive(false);
    float degrees = portable::atan2(aim.y, aim.x) * kRadToDeg;
    bolt->transform().setPose(transform().position().xy(), degrees);
    if (edge) edge->setEnabled(true);
    bolt->setActive(true);
    if (control.source && clip) control.source->playOneShot(*clip, volume);
}

void lightsab::showSecondSabre(bool shown) {
    GameObject* other = AutreSabre.get();
    if (!other) return;
    if (shown) {
        // Hidden while it is moved, so it reappears at the main sabre's current pose instead of
        // where it was last hidden.
        other->setActive(false);
        other->transform().setPose(transform().position().xy(), transform().rotation());
    }
    other->setActive(shown);
}

void lightsab::ability(Vec2 aim) {
    if (!MainSabre) return;
    DoubleActive = !DoubleActive;
    const Mode& mode = DoubleActive ? kDouble : kSingle;
    applyHits(saberStat.get(), mode);
    if (CapsuleCollider* edge = blade.get()) {
        const BladeShape& shape = DoubleActive ? doubleBlade : singleBlade;
        edge->setOffset(shape.offset);
        edge->setSize(shape.size);
    }
    // The double form doubles the grip's range, from 90 to 180 degrees either way.
    if (HingeJoint* grip = mainHing.get()) grip->setLimits(-mode.limit, mode.limit);
    showSecondSabre(!DoubleActive);
    if (doubleSabreApp) doubleSabreApp->setActive(DoubleActive);
    if (!powerAcitavtion) return;
    // Cleared before the strike, which frees PowerRandom() to draw again; power keeps its value
    // for the two tests below.
    powerAcitavtion = false;
    if (power == kLightning) {
        strike(forceEclair.get(), forceEclairPower.get(), eclairEdge_.get(), PowerAbilityElectric, kStrikeVolume, aim);
    }
    if (power == kForcePush) {
        strike(forcePunch.get(), forcePunchPower.get(), punchEdge_.get(), PowerAbilityForcePunch, kPunchVolume, aim);
    }
}

void lightsab::timedPhases() {
    // The lightning stops striking just before the short cooldown runs out; its flash lasts on.
    if (MainSabre && control.Cooldown == kStrikeEndsAt) {
        // The collider alone goes off, so the bolt object stays visible; strike() turns it back
        // on.
        if (Collider* edge = eclairEdge_.get()) edge->setEnabled(false);
    }
}

}  // namespace ka
