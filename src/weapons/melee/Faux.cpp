/*
 * Opens a circle collider and its drawn ring to full radius on release, then shrinks both while
 * the cooldown counts down. setRadius keeps the collider, the ring's scale and the edge width in
 * step, and the circle follows the sickle as it shrinks. The fighter's ghost state starts in
 * ability and ends at one exact cooldown value.
 */
#include "weapons/melee/Faux.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Line.h"
#include "state/GameManager.h"
#include "weapons/ControlTable.h"

namespace ka {

Faux::Faux() : WeaponBehaviour(ControlTable::row("Faux")) {}

void Faux::start() {
    WeaponBehaviour::start();
    if (ObjectEnvoi) circle_ = ObjectEnvoi->getComponent<CircleCollider>();
    if (PlayerParent) ghost_.gather(*PlayerParent, true);
    if (Anneau) edge_ = Anneau->gameObject().getComponent<Line>();
    // Saved before setRadius starts overwriting it.
    if (edge_) edgeWidth_ = edge_->startWidth;
}

void Faux::setRadius(float radius) {
    radius_ = radius;
    // Shrinking by 0.16 from 15 goes below zero on the 94th step, so the radius is clamped here.
    if (CircleCollider* c = circle_.get()) c->setRadius(std::max(radius, 0.0f));
    float drawn = std::max(radius, 0.0f);
    if (Transform* ring = Anneau.get()) ring->setLocalScale(Vec2{drawn, drawn});
    // The ring's scale would widen its line with it.
    if (Line* edge = edge_.get(); edge && drawn > 0) edge->startWidth = edge->endWidth = edgeWidth_ / drawn;
}

void Faux::ability(Vec2) {
    if (GameObject* circle = ObjectEnvoi.get()) {
        circle->transform().setPosition(transform().position());
        circle->setActive(true);
    }
    setRadius(kStartRadius);
    ghost_.enter(kGhostAlpha);
}

void Faux::timedPhases() {
    const int cooldown = control.Cooldown;
    if (cooldown > kShrinkUntil) {
        setRadius(radius_ - kShrinkPerStep);
        if (ObjectEnvoi) ObjectEnvoi->transform().setPosition(transform().position());
    }
    if (cooldown == kGhostUntil) {
        const GameManager* state = control.gManag.get();
        ghost_.leave(control.PlayerOneOrTwo, state && state->TwoPlayerSurvival);
    }
}

}  // namespace ka
