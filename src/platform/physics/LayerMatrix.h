#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace ka {

// Which of the 32 layers collide with which. Symmetric; every pair collides until told otherwise.
class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix();
    // Inline: the contact filter asks it for every pair the broad phase finds.
    bool collides(int a, int b) const {
        if (!valid(a) || !valid(b)) return false;
        return (rows_[static_cast<size_t>(a)] >> b) & 1u;
    }
    // The same for layers known to lie in 0..31, as a fixture's do: no checks, only the bit.
    bool collidesInRange(int a, int b) const {
        return (rows_[static_cast<size_t>(a) & (kLayers - 1)] >> (static_cast<unsigned>(b) & (kLayers - 1))) & 1u;
    }
    void setCollides(int a, int b, bool on);
    // The layers that collide with this one, one bit each.
    std::uint32_t collisionMask(int layer) const;

private:
    static bool valid(int layer) { return layer >= 0 && layer < kLayers; }

    std::array<std::uint32_t, kLayers> rows_;
};

}  // namespace ka
