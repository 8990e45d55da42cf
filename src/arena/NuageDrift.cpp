/*
 * Moves the cloud by frame time and wraps it by the whole span, which keeps the overshoot: with
 * limits -30 and 30, a cloud at 30.2 reappears at -29.8.
 */
#include "arena/NuageDrift.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ka {

void NuageDrift::frame() {
    Transform& t = transform();
    Vec3 at = t.localPosition();
    at.x += speed * engine().deltaTime();
    float span = maxX - minX;
    if (at.x > maxX) at.x -= span;
    if (at.x < minX) at.x += span;
    t.setLocalPosition(at);
}

}  // namespace ka
