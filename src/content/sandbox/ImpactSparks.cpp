/*
 * Answers a hard enough contact with sparks and a knock, both scaled by impact speed.
 */
#include "content/sandbox/ImpactSparks.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"
#include "platform/render/Particles.h"

namespace ka {

void ImpactSparks::contactBegin(const Contact& contact) {
    float speed = contact.relativeVelocity.length();
    // Without a contact point, points[0] below would have nothing valid to read.
    if (speed < minSpeed || contact.pointCount == 0) return;
    float strength = std::min(speed / fullVolumeSpeed, 1.0f);
    if (Particles* p = sparks.get()) {
        p->transform().setPosition(contact.points[0]);
        // Turns the emitter's up onto the normal: (1, 0) gives -90 degrees.
        p->transform().setRotation(portable::atan2(contact.normal.x, contact.normal.y) * -kRadToDeg);
        p->burst(std::max(3, static_cast<int>(sparksAtFullSpeed * strength)));
    }
    if (AudioSource* s = source.get(); s && knock) s->playOneShot(*knock, strength);
}

}  // namespace ka
