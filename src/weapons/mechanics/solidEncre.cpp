/*
 * Each physics step eases the scale towards a square, then shrinks it while the side exceeds 5.
 */
#include "weapons/mechanics/solidEncre.h"

#include <cmath>
#include "platform/GameObject.h"

namespace ka {

void solidEncre::onEnable() {
    Vec3 scale = transform().localScale();
    xDim = scale.x;
    yDim = scale.y;
}

void solidEncre::physicsStep() {
    Transform& t = transform();
    Vec3 scale = t.localScale();
    float sx = scale.x, sy = scale.y;
    if (std::abs(std::abs(sx) - std::abs(sy)) <= kSquareTolerance) {
        if (xDim > kLargestSide) {
            // The last step may pass the limit: 5.2 becomes 4.7.
            xDim -= DimChanger;
            yDim = xDim;
        }
    } else {
        // Sides of 4 and 2 become 3.5 and 2.5, halving the gap.
        float g = std::abs(sx - sy) * kDrawTogether;
        if (sx > sy) xDim = sx - g;
        if (sx < sy) xDim = sx + g;
        if (sy > sx) yDim = sy - g;
        if (sy < sx) yDim = sy + g;
    }
    t.setLocalScale(Vec3{xDim, yDim, 1});
}

}  // namespace ka
