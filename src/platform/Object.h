#pragma once
#include <cstdint>
#include <vector>

namespace ka {

// Base of everything a weak handle can point at. Each live object holds one slot of a process-wide
// table; the slot's generation changes when the object dies, which is what makes a Ref go null.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t handleSlot() const { return slot_; }
    std::uint32_t handleGeneration() const { return generation_; }

    // Looks a handle up: the object, or null when the slot has moved on to a later generation.
    static Object* resolve(std::uint32_t slot, std::uint32_t generation) {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Constant-initialised, so it outlives every object, static ones included.
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace ka
