/*
 * Waits for a fighter's body or a weapon to touch it, then changes colour, counts physics steps
 * and finally gives way to the blast object. Start, enable and disable all return it to the
 * untouched state, so a trap that is switched on again begins afresh.
 */
#include "arena/Trap.h"

#include "arena/SharedEffectSound.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {
namespace {

constexpr int kBlueBodyLayer = 8;
constexpr int kRedBodyLayer = 11;

void paint(const Ref<GameObject>& object, Color colour) {
    if (!object) return;
    if (auto* look = object->getComponent<SpriteRenderer>()) look->color = colour;
}

}  // namespace

void Trap::arm() {
    Etat = false;
    timeDisapear = 0;
    paint(piege, {1, 1, 1, 1});
}

void Trap::start() {
    arm();
    if (!source) source = SharedEffectSound::find(scene());
}

void Trap::onEnable() { arm(); }

void Trap::onDisable() { arm(); }

void Trap::contactBegin(const Contact& contact) {
    GameObject* other = contact.otherObject;
    if (!other) return;
    int layer = other->layer();
    if (layer != kBlueBodyLayer && layer != kRedBodyLayer && other->tag != "arme") return;
    if (!source) source = SharedEffectSound::find(scene());
    if (AudioSource* s = source.get(); s && PowerAbility) s->playOneShot(*PowerAbility, kTriggerVolume);
    // Another touch during the fuse plays the sound again but leaves the step count running.
    Etat = true;
    paint(piege, ColorGrenade);
}

void Trap::physicsStep() {
    if (!Etat) return;
    // The blast comes on the step after the fuse is used up: a kFuseSteps of 50 would mean the
    // 51st.
    if (++timeDisapear <= kFuseSteps) return;
    timeDisapear = 0;
    Vec3 at = transform().position();
    // Switching off runs onDisable, which clears Etat and the warning colour.
    gameObject().setActive(false);
    if (GameObject* blast = Explose.get()) {
        blast->transform().setPosition(at);
        blast->setActive(true);
    }
}

}  // namespace ka
