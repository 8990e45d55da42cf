/*
 * Sets off the drawn power and draws the next one immediately. Most effects are only placed or
 * thrown, but meteors and confusion last, so the timed phases end them at fixed cooldown values.
 * Confusion keeps its own flag, stick offsets and list of fighters between steps, since the drawn
 * power has changed by then.
 */
#include "weapons/randompower/InfinityGauntlet.h"

#include "arena/MeteoreApparition.h"
#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

InfinityGauntlet::InfinityGauntlet() : WeaponBehaviour(ControlTable::row("InfinityGauntlet")) {}

void InfinityGauntlet::start() {
    WeaponBehaviour::start();
    // Its own shower waits switched on, raining nothing until a release enables it.
    if (MeteorLOL) {
        MeteorLOL->gameObject().setActive(true);
    } else {
        // With no shower of its own, the gauntlet borrows one found in the scene; there may be
        // none, hence the checks before each use.
        MeteorLOL = scene().findComponent<MeteoreApparition>();
    }
}

void InfinityGauntlet::physicsStep() {
    if (SpriteRenderer* glow = ImageReflet.get()) {
        auto colour = control.readyColour();
        // Strictly below zero: at a cooldown of exactly 0 the glow is still hidden.
        glow->color = control.Cooldown < 0 && colour ? colour->withAlpha(kGlowAlpha) : ControlVariant::kHidden;
    }
    WeaponBehaviour::physicsStep();
}

void InfinityGauntlet::gatherOthers() {
    // Gathered at the moment of use, so that creatures of a survival wave are caught too.
    others_.clear();
    for (PlayerDirection* d : scene().findAll<PlayerDirection>()) {
        // Leaves out the gauntlet's own fighter, which DirCode must point to for this to work.
        if (d != DirCode.get()) others_.emplace_back(d);
    }
}

void InfinityGauntlet::confuse(float dx, float dy) {
    for (const Ref<PlayerDirection>& d : others_) {
        if (!d) continue;
        // The offsets are assigned, not added, so repeating the call each step does not build them
        // up and a call with zeros ends the confusion.
        d->Devx = dx;
        d->Devy = dy;
    }
}

void InfinityGauntlet::showConfusion(bool on) {
    GameObject* mark = Confusion.get();
    if (!mark) return;
    if (on) {
        for (const Ref<PlayerDirection>& d : others_) {
            if (!d || !d->rb) continue;
            Transform& t = mark->transform();
            t.setPose(d->rb->position() + kConfusionAbove, t.rotation() + kConfusionSpin);
            // One mark serves all, so it sits over the first confused fighter that has a body. It
            // turns 12 degrees per call, a full circle in 30.
            break;
        }
    }
    mark->setActive(on);
}

void InfinityGauntlet::ability(Vec2 power) {
    const Transform& at = transform();
    Random& random = engine().random();
    switch (control.StatePower) {
        case kProtection:
            if (Protection) ThrownEffect::place(*Protection, at);
            break;
        case kBlackHole:
            if (TrouNoir) ThrownEffect::throwFrom(*TrouNoir, at, kBlackHoleThrow, true);
            break;
        case kMeteors:
            if (MeteorLOL) MeteorLOL->Enable = true;
            break;
        case kSlowDown:
            if (Ralentissement) ThrownEffect::place(*Ralentissement, at);
            Log::info("ARRET TEMPS");
            break;
        case kConfusion:
            // A single pair is drawn per release and shared by every confused fighter, so their
            // sticks are all pushed the same way.
            DirxLol = random.range(-kConfusionReach, kConfusionReach);
            DiryLol = random.range(-kConfusionReach, kConfusionReach);
            gatherOthers();
            confuse(DirxLol, DiryLol);
            ChangePlayer = true;
            showConfusion(true);
            break;
        default:
            if (Rayon) ThrownEffect::throwFrom(*Rayon, at, power * kRayThrow, false);
            break;
    }
    control.drawPower();
}

void InfinityGauntlet::timedPhases() {
    if (control.Cooldown == kMeteorsUntil && MeteorLOL) MeteorLOL->Enable = false;
    if (!ChangePlayer) return;
    if (control.Cooldown > kConfusionUntil) {
        // Written again on each step until the cooldown reaches 100. The list stays as gathered at
        // the release, so fighters that appear later are not affected.
        confuse(DirxLol, DiryLol);
        showConfusion(true);
    } else if (control.Cooldown == kConfusionUntil) {
        // Must clear the offsets while the list still holds the same fighters, or they would stay
        // confused.
        confuse(0, 0);
        ChangePlayer = false;
        showConfusion(false);
    }
}

}  // namespace ka
