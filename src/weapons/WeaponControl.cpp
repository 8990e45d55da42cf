/*
 * Turns the aim of a stick or the computer into weapon releases, with the ControlVariant row
 * choosing gate, countdown, force and colours. Within physicsStep the counters fall first, then
 * the aim is read, arming or release is decided, the ability runs and the weapon's timed phases
 * follow, so they see the counters that a release has just set. PowerhitReady carries the armed
 * state across steps, while directionChosen hands the decision from armOrRelease to release. Call
 * start first: it looks up the rigid body, the red holder's controller and the tally that the
 * steps use.
 */
#include "weapons/WeaponControl.h"

#include <algorithm>
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/WeaponTally.h"

namespace ka {
WeaponControl::WeaponControl(const ControlVariant& row, WeaponBehaviour& weapon) : row_(&row), weapon_(&weapon) {}

void WeaponControl::start() {
    Scene& scene = weapon_->scene();
    if (!source) {
        if (GameObject* effects = scene.find("SoundEffect")) source = effects->getComponent<AudioSource>();
    }
    Manager = scene.find("GameManager");
    gManag = Manager ? Manager->getComponent<GameManager>() : nullptr;
    SkinChoose = gManag;
    rb = weapon_->gameObject().getComponent<RigidBody>();
    // The red side looks its controller up here, while a blue weapon keeps the DirPlayer it
    // already has. A null one makes computerAims false, so the weapon reads a stick.
    if (PlayerOneOrTwo) {
        GameObject* redControl = scene.find("bout2");
        DirPlayer = redControl ? redControl->getComponent<PlayerDirection>() : nullptr;
    }
    tally = WeaponTally::of(gManag.get());
    // Only a chosen weapon starts: the ones the fight removes never draw.
    drawPower();
}

void WeaponControl::physicsStep() {
    repelStep();
    countSteps();
    // Handling applied here pushes with the previous step's direction, because readAim has not run
    // yet. The AfterReading case at the end uses this step's aim and the counters as a release
    // left them.
    if (row_->handling == ControlVariant::Handling::BeforeReading) applyHandling();
    readAim();
    armOrRelease();
    weapon_->beforeRelease();
    if (directionChosen) release();
    weapon_->timedPhases();
    if (row_->handling == ControlVariant::Handling::AfterReading) applyHandling();
}

void WeaponControl::countSteps() {
    if (!row_->warmUpAfterArming) timeFirsAtt += 1;
    Cooldown -= 1;
    CooldownUlt -= 1;
    if (row_->countsYoyoPower) yoyoPower -= 1;
}

void WeaponControl::applyHandling() {
    if (!weapon_->handlingAllowed()) return;
    RigidBody* body = row_->handlingBody == ControlVariant::HandlingBody::Arm ? Bras.get() : rb.get();
    if (!body) return;
    float factor = row_->handlingFactor == ControlVariant::HandlingFactor::Speed ? speed : maniment;
    body->addForce(direction * factor * row_->handlingScale * Engine::fixedDeltaTime());
}

bool WeaponControl::computerAims() const { return DirPlayer && DirPlayer->AI; }

TouchJoystick* WeaponControl::stick() const {
    if (computerAims()) return nullptr;
    if (PlayerOneOrTwo) return rightJoystick.get();
    const GameManager* state = SkinChoose.get();
    // A missing game state counts as two humans, which gives the blue side the left stick. A lone
    // player gets the left stick with LeftUser set and the right one otherwise.
    bool twoHumans = !state || !state->OnePlayer;
    if (twoHumans || state->LeftUser) return leftJoystick.get();
    return rightJoystick.get();
}

void WeaponControl::readAim() {
    Vec2 raw;
    if (std::optional<Vec2> held = weapon_->heldAim()) {
        raw = *held;
    } else if (computerAims()) {
        // JoystickOnZero stays as it is: a computer releases whenever its aim goes to zero.
        raw = DirPlayer->weaponAim / kComputerAimScale;
    } else if (TouchJoystick* joystick = stick()) {
        raw = joystick->GetInputDirection().xy();
        JoystickOnZero = joystick->IsTouching;
    }
    // Taken before the aim is normalised, so the strength of the push survives: a raw aim of
    // (0.25, 0) gives Power (0.5, 0) but direction (1, 0). A zero aim is skipped, because the
    // release happens at zero and needs the last push.
    if (row_->capture == ControlVariant::Capture::RawDoubled && raw != Vec2{}) Power = raw * 2;
    direction = unitOrZero(raw);
}

// countSteps runs before this is asked. After a countdown is set to 10, CooldownDone opens 10
// steps later, CooldownBelowTwo 9 and UltCountdownDone 11.
bool WeaponControl::armingGateOpen() const {
    switch (row_->gate) {
        case ControlVariant::Gate::CooldownDone: return Cooldown <= 0;
        case ControlVariant::Gate::CooldownBelowTwo: return Cooldown < 2;
        case ControlVariant::Gate::UltCountdownDone: return CooldownUlt < 0;
        case ControlVariant::Gate::WeaponHeld: return weapon_->held();
        case ControlVariant::Gate::Always: return true;
    }
    return false;
}

void WeaponControl::armOrRelease() {
    bool aiming = direction != Vec2{};
    // The flail family keeps its release direction through a long cooldown's first steps.
    bool skipped = row_->capture == ControlVariant::Capture::BeforeLongCooldown && Cooldown >= kLongCooldown && aiming;
    // A skipped step bypasses arming and the ready colour too, not just the capture of Power: with
    // Cooldown at 150 an aim changes nothing here, at 149 it counts again.
    if (!skipped) {
        if (aiming && row_->capture != ControlVariant::Capture::RawDoubled) Power = direction;
        if (armingGateOpen()) {
            float length = direction.length();
            if (length > kArmingLength && timeFirsAtt > kWarmUpSteps) PowerhitReady = true;
            // A finger resting on a centred stick keeps the weapon armed. The gate also covers
            // this test, so an armed weapon let go while the gate is shut fires once it opens, if
            // the aim is still zero.
            if (length == 0 && PowerhitReady && !JoystickOnZero) {
                PowerhitReady = false;
                directionChosen = true;
            }
            if (auto colour = readyColour()) paintIndicator(*colour);
        }
    }
    // Counted after the arming test, this lets a weapon arm from step 102 at the earliest; counted
    // in countSteps, from step 101.
    if (row_->warmUpAfterArming) timeFirsAtt += 1;
}

void WeaponControl::release() {
    directionChosen = false;
    if (row_->soundAtRelease && source && PowerAbility) source->playOneShot(*PowerAbility, row_->releaseVolume);
    // Set before the ability runs, so that an ability can replace it, as Knife does for its rest.
    switch (row_->releaseCountdown) {
        case ControlVariant::Countdown::Cooldown: Cooldown = row_->cooldownAtRelease; break;
        case ControlVariant::Countdown::CooldownUlt: CooldownUlt = row_->cooldownAtRelease; break;
        case ControlVariant::Countdown::None: break;
    }
    if (row_->yoyoPowerAtRelease) yoyoPower = *row_->yoyoPowerAtRelease;
    if (WeaponTally* t = tally.get()) t->side(PlayerOneOrTwo).abilitiesReleased += 1;
    weapon_->ability(Power);
    // Comes after the ability, so a row with a used colour paints over whatever the ability
    // painted.
    if (row_->used) paintIndicator(*row_->used);
}

std::optional<Color> WeaponControl::readyColour() const {
    if (!row_->powerColours.empty()) {
        // Brings StatePower into the list's range: with three powers, 5 picks entry 2 and a
        // negative value picks entry 0. An entry without a colour falls back to the side's own.
        size_t power = static_cast<size_t>(std::max(StatePower, 0)) % row_->powerColours.size();
        if (const auto& colour = row_->powerColours[power]) return colour;
        return isBlue ? ControlVariant::kSideBlue : ControlVariant::kSideRed;
    }
    return isBlue ? row_->readyBlue : row_->readyRed;
}

void WeaponControl::setRepellingArea(float force, float radius) {
    if (PointEffector* area = KnockBack.get()) area->forceMagnitude = force;
    if (CircleCollider* bound = KnockBackTaille.get()) bound->setRadius(radius);
}

void WeaponControl::play(const AudioClipPtr& clip, float volumeScale) const {
    if (source && clip) source->playOneShot(*clip, volumeScale);
}

// A second call while the area is on restarts the full count.
void WeaponControl::repel() {
    PointEffector* area = KnockBack.get();
    if (!area || area->forceMagnitude == 0) return;
    area->gameObject().setActive(true);
    repelLeft_ = kRepelSteps;
}

// Runs at the start of the step, before the ability can call repel, so an area switched on in step
// n goes off in step n + 25.
void WeaponControl::repelStep() {
    if (repelLeft_ <= 0) return;
    repelLeft_ -= 1;
    if (repelLeft_ > 0) return;
    if (PointEffector* area = KnockBack.get()) area->gameObject().setActive(false);
}

void WeaponControl::drawPower() {
    // Without this return an empty list would ask for a number between 0 and -1.
    if (row_->powerColours.empty()) return;
    StatePower = weapon_->engine().random().range(0, static_cast<int>(row_->powerColours.size()) - 1);
}

void WeaponControl::paintIndicator(Color colour) {
    for (const Ref<SpriteRenderer>& sprite : readyIndicator) {
        if (sprite) sprite->color = colour;
    }
}

}  // namespace ka
