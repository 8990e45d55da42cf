/*
 * Throws the dagger's slash, draws its trail and times the repelling area. ability starts the
 * trail and its step counter, and timedPhases then moves the trail's end, fires the repel and
 * fades the line until it switches off.
 */
#include "weapons/flail/Knife.h"

#include "platform/GameObject.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Knife::Knife() : WeaponBehaviour(ControlTable::row("Knife")) {}

void Knife::start() {
    WeaponBehaviour::start();
    control.setRepellingArea(kRepelForce, kRepelRadius);
}

void Knife::ability(Vec2 power) {
    GameObject* slash = SliceKnife.get();
    if (slash && !slash->activeSelf()) ThrownEffect::throwFrom(*slash, transform(), power * kSlashThrow, false);
    numberOfUlt += 1;
    if (Line* trail = TraceKnife.get()) {
        trail->gameObject().setActive(true);
        Vec2 at = transform().position().xy();
        trail->points = {at, at};
        trail->startWidth = trail->endWidth = 1;
    }
    timeSlach = kTrailFollowSteps;
    // Releases are counted without a time limit, so three slashes far apart bring the rest as
    // well.
    if (numberOfUlt == kSlashesBeforeRest) {
        control.paintIndicator(ControlVariant::kWhite);
        control.Cooldown = kRestCooldown;
        numberOfUlt = 0;
    }
}

void Knife::timedPhases() {
    Line* trail = TraceKnife.get();
    if (!trail || !trail->gameObject().activeSelf()) return;
    if (timeSlach > 0) {
        timeSlach -= 1;
        if (trail->points.size() > 1) trail->points[1] = transform().position().xy();
        if (timeSlach == kTrailFollowSteps - kRepelAfter) control.repel();
    }
    if (trail->endWidth > 0) {
        trail->endWidth -= kEndShrink;
        trail->startWidth -= kStartShrink;
        // The start width is 0.133 after 17 passes and 0.082 after 18, so the trail goes off on
        // pass 18. The repel waits for pass 16, and a kRepelAfter above 18 would never fire, since
        // an inactive trail returns at the top.
        if (trail->startWidth < kTrailOffBelow) trail->gameObject().setActive(false);
    }
}

}  // namespace ka
