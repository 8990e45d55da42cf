/*
 * Each frame sets the object's x scale from the width recorded at start, not the current one, so
 * the aspect correction never compounds.
 */
#include "fighter/screenFit.h"

#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace ka {

void screenFit::start() { laidOutWidth_ = transform().localScale().x; }

void screenFit::frame() {
    const Camera* camera = Camera::main(scene());
    if (!camera) return;
    Vec3 scale = transform().localScale();
    scale.x = laidOutWidth_ * camera->aspect() / designAspect;
    transform().setLocalScale(scale);
}

}  // namespace ka
