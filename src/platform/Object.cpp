#include "platform/Object.h"

namespace ka {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

HandleTable& table() {
    static HandleTable t;
    return t;
}

}  // namespace

Object::Object() {
    HandleTable& t = table();
    if (t.freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    HandleTable& t = table();
    t.slots[slot_].object = nullptr;
    ++t.slots[slot_].generation;
    t.freeSlots.push_back(slot_);
}

Object* Object::resolve(std::uint32_t slot, std::uint32_t generation) {
    HandleTable& t = table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace ka
