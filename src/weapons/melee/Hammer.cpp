/*
 * Reuses the sword's gauge and dash countdown, replacing its carried dash with a sideways force in
 * the hammer's own axes.
 */
#include "weapons/melee/Hammer.h"

#include "platform/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "weapons/ControlTable.h"

namespace ka {

// With the margin at full, gaugeState clears Power until a spent gauge is completely refilled.
Hammer::Hammer() : Sword(ControlTable::row("Hammer")) { spentMargin = ChargeGauge::kFull; }

void Hammer::start() {
    Sword::start();
    if (Line* line = gauge.SwordCharge.get()) line->sortingLayer = kGaugeLayer;
    control.setRepellingArea(kRepelForce, kRepelRadius);
}

bool Hammer::handlingAllowed() const { return RecupHit <= 0; }

void Hammer::dashDrive() {
    RigidBody* body = rbSword.get();
    if (!body) return;
    // A purely vertical release gives x = 0 and no force.
    float x = Powerhit().x;
    if (x < 0) body->addForce(Vec2{0, speed2} * Engine::fixedDeltaTime(), Space::Own);
    if (x > 0) body->addForce(Vec2{0, -speed2} * Engine::fixedDeltaTime(), Space::Own);
}

}  // namespace ka
