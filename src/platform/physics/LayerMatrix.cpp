/*
 * Stores one 32-bit row per layer, where bit b of row a tells whether the two collide.
 */
#include "platform/physics/LayerMatrix.h"

namespace ka {
LayerMatrix::LayerMatrix() { rows_.fill(0xFFFFFFFFu); }

void LayerMatrix::setCollides(int a, int b, bool on) {
    if (!valid(a) || !valid(b)) return;
    auto set = [on](std::uint32_t& row, int bit) {
        if (on) row |= 1u << bit;
        else row &= ~(1u << bit);
    };
    set(rows_[static_cast<size_t>(a)], b);
    set(rows_[static_cast<size_t>(b)], a);
}

std::uint32_t LayerMatrix::collisionMask(int layer) const {
    return valid(layer) ? rows_[static_cast<size_t>(layer)] : 0u;
}

}  // namespace ka
