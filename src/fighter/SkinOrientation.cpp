/*
 * Repeatedly turns the sprite by the sign of travel, remembering the last direction so that a
 * standing fighter keeps its facing.
 */
#include "fighter/SkinOrientation.h"

#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {

void SkinOrientation::start() {
    skin = gameObject().getComponent<SpriteRenderer>();
    every(kFirstCheckSeconds, kCheckIntervalSeconds, [this] { inclineTime(); });
}

void SkinOrientation::inclineTime() {
    if (dir->direction != Vec2{}) direction = dir->direction;
    // Moving at x 0.5 with orientation -1 gives -0.5, which flips the sprite.
    float facing = direction.x * orientation;
    if (facing > kFacingThreshold) {
        skin->flipX = false;
    } else if (facing < kFacingThreshold) {
        skin->flipX = true;
    }
}

}  // namespace ka
