#pragma once
#include <cstdint>
#include <random>

namespace ka {

// The one generator every game draw goes through; seeded so that a headless run repeats exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed) {
        seed_ = seed;
        gen_.seed(seed);
    }
    std::uint64_t seed() const { return seed_; }

    // Uniform integer in [lo, hi], both ends included (the ends are swapped if reversed).
    int range(int lo, int hi);
    // Uniform real in [lo, hi], both ends included.
    float range(float lo, float hi);
    // Uniform real in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::uint64_t seed_ = 1;
    std::mt19937_64 gen_;
};

}  // namespace ka
