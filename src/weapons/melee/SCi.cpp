/*
 * Multiplies the y scale of a list of transforms gathered once at start-up, and later multiplies
 * by the inverse to restore it.
 */
#include "weapons/melee/SCi.h"

#include "platform/GameObject.h"
#include "weapons/ControlTable.h"

namespace ka {
namespace {

void collect(Transform& t, std::vector<Ref<Transform>>& out) {
    // An object with SCi is left out, yet its children are still visited.
    if (!t.gameObject().getComponent<SCi>()) out.emplace_back(&t);
    for (Transform* child : t.children()) collect(*child, out);
}

}  // namespace

SCi::SCi() : WeaponBehaviour(ControlTable::row("SCi")) {}

void SCi::start() {
    WeaponBehaviour::start();
    collect(transform(), stretched_);
}

void SCi::stretch(float factor) {
    for (const Ref<Transform>& t : stretched_) {
        if (!t) continue;
        Vec3 scale = t->localScale();
        scale.y *= factor;
        t->setLocalScale(scale);
    }
}

void SCi::ability(Vec2) { stretch(kStretch); }

void SCi::timedPhases() {
    // Tests for the exact count, so the arm is shrunk back once.
    if (control.Cooldown == kShrinkAt) stretch(1 / kStretch);
}

}  // namespace ka
