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
    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool on);
    // The layers that collide with this one, one bit each.
    std::uint32_t collisionMask(int layer) const;

private:
    std::array<std::uint32_t, kLayers> rows_;
};

}  // namespace ka
