/*
 * Maps an unordered pair of colliders to a list position. Pairs are put in address order, hashed
 * to a home slot, and searched for from there, slot by slot, up to a match or an empty slot. That
 * search ends only because set keeps at least half the table empty, and it finds everything only
 * because erase leaves no gap within a run.
 */
#include "platform/physics/PairIndex.h"

#include <bit>
#include <functional>
#include <utility>

namespace ka {
namespace {

// std::less gives a total order even for pointers to unrelated objects, which plain < does not
// promise.
std::pair<const Collider*, const Collider*> ordered(const Collider* a, const Collider* b) {
    return std::less<const Collider*>()(a, b) ? std::pair(a, b) : std::pair(b, a);
}

}  // namespace

// A power of two lets a mask replace the modulo: 3000 becomes 4096 slots, mask 4095.
PairIndex::PairIndex(std::size_t capacity) : entries_(std::bit_ceil(capacity)) {}

std::size_t PairIndex::home(const Collider* low, const Collider* high) const {
    auto l = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(low));
    auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(high));
    std::uint64_t mixed = (l * 0x9E3779B97F4A7C15ull) ^ (h * 0xC2B2AE3D27D4EB4Full);
    // Aligned addresses keep their low bits zero through the multiplications, so higher bits are
    // folded down before the mask.
    return static_cast<std::size_t>(mixed ^ (mixed >> 29)) & (entries_.size() - 1);
}

std::size_t PairIndex::slotOf(const Collider* low, const Collider* high) const {
    std::size_t mask = entries_.size() - 1;
    std::size_t i = home(low, high);
    while (entries_[i].index != kNone && (entries_[i].low != low || entries_[i].high != high)) i = (i + 1) & mask;
    return i;
}

std::uint32_t PairIndex::find(const Collider* a, const Collider* b) const {
    auto [low, high] = ordered(a, b);
    return entries_[slotOf(low, high)].index;
}

// The index must not be kNone, which marks a slot as empty.
void PairIndex::set(const Collider* a, const Collider* b, std::uint32_t index) {
    auto [low, high] = ordered(a, b);
    Entry& e = entries_[slotOf(low, high)];
    if (e.index == kNone) {
        // Kept at most half full, so that probes stay short.
        if (2 * (count_ + 1) > entries_.size()) {
            // With 8 slots and 4 pairs, a fifth grows the table to 16. Growing replaces the
            // storage, so e is dead and the search starts over.
            grow();
            set(a, b, index);
            return;
        }
        ++count_;
    }
    e = {low, high, index};
}

void PairIndex::erase(const Collider* a, const Collider* b) {
    auto [low, high] = ordered(a, b);
    std::size_t mask = entries_.size() - 1;
    std::size_t hole = slotOf(low, high);
    if (entries_[hole].index == kNone) return;
    --count_;
    // Pull later entries of the same probe run back over the hole, so that no search stops early.
    for (std::size_t next = (hole + 1) & mask; entries_[next].index != kNone; next = (next + 1) & mask) {
        std::size_t want = home(entries_[next].low, entries_[next].high);
        // With the hole at 2 and an entry at 4, home 2 moves back but home 3 stays, since its
        // search never crosses 2. The second form handles runs that wrap past the end.
        bool reachesHole = hole <= next ? (want <= hole || want > next) : (want <= hole && want > next);
        if (reachesHole) {
            entries_[hole] = entries_[next];
            hole = next;
        }
    }
    entries_[hole] = {};
}

void PairIndex::grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    // Homes depend on the table size, so each pair is set anew and counted again.
    count_ = 0;
    for (const Entry& e : old) {
        if (e.index != kNone) set(e.low, e.high, e.index);
    }
}

}  // namespace ka
