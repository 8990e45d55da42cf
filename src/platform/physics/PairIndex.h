#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ka {

class Collider;

// Where each touching pair of colliders sits in the world's pair list. An open-addressing hash
// table (linear probing, backward-shift removal) that allocates only when it grows, so that a
// contact beginning or ending costs neither a search of every pair nor a heap block.
class PairIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    explicit PairIndex(std::size_t capacity);

    // The pair's place in the list (either order of the two), or kNone.
    std::uint32_t find(const Collider* a, const Collider* b) const;
    // Adds the pair or moves it to another place.
    void set(const Collider* a, const Collider* b, std::uint32_t index);
    void erase(const Collider* a, const Collider* b);

private:
    struct Entry {
        const Collider* low = nullptr;
        const Collider* high = nullptr;
        std::uint32_t index = kNone;
    };
    std::size_t home(const Collider* low, const Collider* high) const;
    // The slot holding the pair, or the empty slot where it would go.
    std::size_t slotOf(const Collider* low, const Collider* high) const;
    void grow();

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
};

}  // namespace ka
